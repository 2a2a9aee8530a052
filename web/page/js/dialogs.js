// The modal boxes: the notice and the about window, each bound to its model in the engine, and
// the level-20 box and the error report, the standard boxes. The engine asks for them while it
// runs and a page cannot wait there, so they queue up and show one after another.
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

// The system's default beep: a short tone.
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
        // No sound on this device: the window still shows.
    }
}

// The secondary windows' models, by their dialogs.
const models = new Map();

// The page reports a secondary window's showing and the clicks on its buttons to the model, which
// says what they do; a cancel (Esc, the close box, a phone's back gesture) closes the window only
// where the model says it does.
function bindSecondaryWindow(engine, dialog) {
    const model = new engine.SecondaryForm(dialog.id, { beep, close: () => dialog.close() });
    models.set(dialog, model);
    for (const button of dialog.querySelectorAll('.client [data-kind="SpeedButton"]')) {
        button.addEventListener('click', () => model.clicked(button.dataset.name ?? button.id));
    }
    dialog.querySelector('.caption .close')?.addEventListener('click', () => cancel(dialog));
    // What the browser closes a dialog on besides Esc, which the page handles below.
    dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        cancel(dialog);
    });
}

function cancel(dialog) {
    if (models.get(dialog).cancelCloses()) {
        dialog.close();
    }
}

// Keys in a secondary window, wherever its focus is. Esc is the page's to handle: a dialog whose
// cancel event is refused once closes anyway on the next Esc. The flat buttons take no keys, as
// on the desktop: Enter and Space do not press them.
function secondaryWindowKeys(event) {
    const dialog = document.querySelector('dialog[open]');
    if (!models.has(dialog)) {
        return;
    }
    if (event.key === 'Escape') {
        event.preventDefault();
        cancel(dialog);
    } else if ((event.key === 'Enter' || event.key === ' ') && event.target.dataset?.kind === 'SpeedButton') {
        event.preventDefault();
    }
}

export function setUpDialogs(engine) {
    for (const dialog of document.querySelectorAll('dialog')) {
        if (dialog.classList.contains('message-box')) {
            // A standard box closes on its OK, and on Esc.
            dialog.querySelector('button').addEventListener('click', () => dialog.close());
        } else {
            bindSecondaryWindow(engine, dialog);
        }
        dialog.addEventListener('close', () => {
            document.documentElement.toggleAttribute('data-modal', false);
            next();
        });
    }
    document.addEventListener('keydown', secondaryWindowKeys, true);
}

// A secondary window shows; its model hears of it once it has.
function showSecondaryWindow(dialog) {
    showModal(dialog);
    models.get(dialog).shown();
}

export function showNotice() {
    enqueue(() => {
        showSecondaryWindow(document.getElementById('FrmAviso'));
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
    enqueue(() => showSecondaryWindow(document.getElementById('FrmSobre')));
}
