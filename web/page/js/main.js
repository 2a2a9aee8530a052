// Start-up: the engine loads, the windows bind to their models in it, and the page says it is ready
// for input.
import Verolune from '../verolune-engine.mjs';
import { setUpDialogs } from './dialogs.js';
import { bindForm } from './form.js';

// The start-up's steps, as User Timing marks a profiler shows (and bench/web reads), up to the
// ready mark: the modules running, the engine's code compiled, the engine started.
performance.mark('verolune:modules');

// The window keeps its size in pixels, and shrinks as a whole on a screen too small for it: a short
// one, as the phone's layout (phone.css) takes the narrow ones and touch screens and keeps its
// windows at 1:1 whatever this sets. Its size is the design's, which the build gave its style.
const mainWindow = getComputedStyle(document.querySelector('main'));
const WIDTH = parseFloat(mainWindow.getPropertyValue('--largura'));
const HEIGHT = parseFloat(mainWindow.getPropertyValue('--altura'));

let applied = 1; // the style sheet's own --escala

// The link to the party page, below the window, keeps its own height.
const below = document.querySelector('.site-link');

function fit() {
    const scale = Math.min(1, window.innerWidth / WIDTH, (window.innerHeight - (below?.offsetHeight ?? 0)) / HEIGHT);
    // Set again unchanged, it would still restyle the whole page.
    if (scale !== applied) {
        applied = scale;
        document.documentElement.style.setProperty('--escala', String(scale));
    }
}

function scaleToFit() {
    fit();
    window.addEventListener('resize', fit);
}

// The engine's code has been compiling since the page's head asked for it, and the loader takes it
// from there. Compiled, it is instantiated at once: the asynchronous call would wait for a task of
// its own, behind whatever the page's rendering has queued.
const loading = window.veroluneEngineCode.then((code) => {
    performance.mark('verolune:compiled');
    return Verolune({
        instantiateWasm(imports, receive) {
            receive(new WebAssembly.Instance(code, imports));
            return {}; // the loader takes the instance through receive
        },
    });
});
// The window's large frame asks for its files only now that the modules are in: over HTTP/1.1's
// six connections per server it would otherwise hold them and the .wasm back.
for (const element of document.querySelectorAll('[data-srcset]')) {
    element.srcset = element.dataset.srcset;
    if (element.dataset.src) {
        element.src = element.dataset.src;
    }
}
// The same for the artwork a style sheet draws itself (the phone's frame).
document.documentElement.dataset.arte = '';
scaleToFit();

const engine = await loading;
performance.mark('verolune:started');
setUpDialogs(engine);
bindForm(engine);
document.documentElement.dataset.pronto = '';
performance.mark('verolune:ready');

// What the form does not need waits for a task of its own: the page answers input from the moment
// it says it is ready, and a first click or key stroke goes before this.
setTimeout(() => {
    // The boxes' pictures wait until the form is ready, then load before anyone can open a box.
    for (const picture of document.querySelectorAll('dialog img[loading="lazy"]')) {
        picture.loading = 'eager';
    }

    // Offline after the first visit: the worker keeps the site, and the pictures this screen shows.
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js');
        const pictures = [...document.images].map((image) =>
            image.complete ? Promise.resolve() : new Promise((resolve) => {
                image.addEventListener('load', resolve);
                image.addEventListener('error', resolve);
            }));
        Promise.all([navigator.serviceWorker.ready, ...pictures]).then(([registration]) => {
            registration.active.postMessage({ keep: [...document.images].map((image) => image.currentSrc) });
        });
    }
});
