// The modal boxes: the notice, the level-20 box, the error report and the about window. The
// engine asks for them while it runs and a page cannot wait there, so they queue up and show one
// after another, each closing only on its own button, as on the desktop.
const queue = [];
let showing = null;

function next() {
    showing = queue.shift() ?? null;
    if (showing) {
        showing.open();
    }
}

function enqueue(open) {
    queue.push({ open });
    if (!showing) {
        next();
    }
}

function showModal(dialog) {
    document.documentElement.toggleAttribute('data-modal', true);
    dialog.showModal();
    dialog.querySelector('button').focus();
}

// The notice's beep: a short tone, as the system's default beep would sound.
function beep() {
    try {
        const audio = new AudioContext();
        const tone = audio.createOscillator();
        const volume = audio.createGain();
        volume.gain.value = 0.1;
        tone.frequency.value = 880;
        tone.connect(volume).connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.12);
        tone.onended = () => audio.close();
    } catch {
        // No sound on this device: the notice still shows.
    }
}

const notice = () => document.getElementById('FrmAviso');

// Each box closes on its one button: the notice's OK plaque, the about window's close box, the
// standard boxes' OK. Esc closes all but the notice.
export function setUpDialogs() {
    for (const dialog of document.querySelectorAll('dialog')) {
        dialog.querySelector('button').addEventListener('click', () => dialog.close());
        dialog.addEventListener('close', () => {
            document.documentElement.toggleAttribute('data-modal', false);
            next();
        });
    }
    // Enter and Esc do nothing in the notice: only the OK plaque closes it.
    notice().addEventListener('cancel', (event) => event.preventDefault());
    notice().addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === ' ') {
            event.preventDefault();
        }
    });
}

export function showNotice(text) {
    enqueue(() => {
        notice().querySelector('[data-kind="Label"]').textContent = text;
        showModal(notice());
        beep();
    });
}

function showMessageBox(box, text) {
    enqueue(() => {
        const dialog = document.querySelector(`dialog.message-box[data-box="${box}"]`);
        dialog.querySelector('.text').textContent = text;
        showModal(dialog);
    });
}

export function showLevel20Message(text) {
    showMessageBox('information', text);
}

export function showErrorReport(text) {
    showMessageBox('error', text);
}

export function showAbout() {
    enqueue(() => showModal(document.getElementById('FrmSobre')));
}
