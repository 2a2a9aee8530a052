// The window keeps its size in pixels, and shrinks as a whole on a screen too small for it.
const WIDTH = 405;
const HEIGHT = 399;

let applied = 1; // the style sheet's own --escala

function fit() {
    const scale = Math.min(1, window.innerWidth / WIDTH, window.innerHeight / HEIGHT);
    // Set again unchanged, it would still restyle the whole page.
    if (scale !== applied) {
        applied = scale;
        document.documentElement.style.setProperty('--escala', String(scale));
    }
}

export function scaleToFit() {
    fit();
    window.addEventListener('resize', fit);
}
