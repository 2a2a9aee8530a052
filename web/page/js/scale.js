// The window keeps its size in pixels, and shrinks as a whole on a screen too small for it.
const WIDTH = 405;
const HEIGHT = 399;

function fit() {
    const scale = Math.min(1, window.innerWidth / WIDTH, window.innerHeight / HEIGHT);
    document.documentElement.style.setProperty('--escala', String(scale));
}

export function scaleToFit() {
    fit();
    window.addEventListener('resize', fit);
}
