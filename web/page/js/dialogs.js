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

function closeOnButton(dialog, button, { escapeCloses }) {
    button.addEventListener('click', () => dialog.close());
    dialog.addEventListener('cancel', (event) => {
        if (!escapeCloses) {
            event.preventDefault();
        }
    });
    dialog.addEventListener('close', () => {
        document.documentElement.toggleAttribute('data-modal', false);
        next();
    });
}

function showModal(dialog, focus) {
    document.documentElement.toggleAttribute('data-modal', true);
    dialog.showModal();
    focus?.focus();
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

export function setUpDialogs() {
    const notice = document.getElementById('FrmAviso');
    // Enter and Esc do nothing here: only the OK plaque closes the notice.
    closeOnButton(notice, document.getElementById('SBOk'), { escapeCloses: false });
    notice.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === ' ') {
            event.preventDefault();
        }
    });

    const about = document.getElementById('FrmSobre');
    closeOnButton(about, about.querySelector('.close'), { escapeCloses: true });

    for (const box of document.querySelectorAll('.message-box')) {
        closeOnButton(box, box.querySelector('.ok'), { escapeCloses: true });
    }
}

export function showNotice() {
    enqueue(() => {
        showModal(document.getElementById('FrmAviso'));
        beep();
    });
}

// The message boxes are known by their captions, as on the desktop.
function showMessageBox(caption, text) {
    enqueue(() => {
        const box = document.querySelector(`dialog.message-box[aria-label="${caption}"]`);
        box.querySelector('.text').textContent = text;
        showModal(box, box.querySelector('.ok'));
    });
}

export function showLevel20Message(text) {
    showMessageBox('Information', text);
}

export function showErrorReport(text) {
    showMessageBox('Verolune', text);
}

export function showAbout() {
    enqueue(() => {
        const about = document.getElementById('FrmSobre');
        showModal(about, about.querySelector('.close'));
    });
}
