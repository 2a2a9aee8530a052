// Start-up: the engine loads, the form binds to it, and the page says it is ready for input.
import Verolune from '../verolune-engine.mjs';
import { setUpDialogs } from './dialogs.js';
import { bindForm } from './form.js';
import { scaleToFit } from './scale.js';

scaleToFit();
setUpDialogs();

const engine = await Verolune();
bindForm(engine);
document.documentElement.dataset.pronto = '';

// Offline after the first visit: the worker keeps the site, and the pictures this screen shows.
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js');
    navigator.serviceWorker.ready.then((registration) => {
        const pictures = [...document.images].map((image) => image.currentSrc || image.src);
        registration.active.postMessage({ keep: pictures });
    });
}
