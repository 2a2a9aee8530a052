// The binding of the main form: the engine's model holds every rule of the window, this module
// reports what the user does to it and shows what it is told. Element ids are the components'
// names, so the model's names reach the elements directly.
import { showAbout, showErrorReport, showLevel20Message, showNotice } from './dialogs.js';

const BACKSPACE = 8;
const ENTER = 13;

const LISTS = ['CB2Cla1', 'CB2Cla2', 'CB2Cla3'];
const XP_FIELDS = ['Edt2Xp1', 'Edt2Xp2', 'Edt2Xp3'];
const BONUS_FIELDS = ['Edt2Bo1', 'Edt2Bo2', 'Edt2Bo3'];
// Rows 1 and 2: class label and list, XP label and field, bonus label and field.
const ROWS = [
    null,
    ['Lbl2Cla2', 'CB2Cla2', 'Lbl2Xp2', 'Edt2Xp2', 'Lbl2Bo2', 'Edt2Bo2'],
    ['Lbl2Cla3', 'CB2Cla3', 'Lbl2Xp3', 'Edt2Xp3', 'Lbl2Bo3', 'Edt2Bo3'],
];

const byId = (id) => document.getElementById(id);

// What the model tells the page.
function pageView() {
    return {
        setText(name, text) {
            const field = byId(name);
            if (field.value !== text) {
                field.value = text;
            }
        },
        clearItems(name) {
            byId(name).length = 0;
        },
        addItem(name, text) {
            byId(name).add(new Option(text));
        },
        setChoice(name, index) {
            byId(name).selectedIndex = index;
        },
        setRowEnabled(row, enabled) {
            for (const id of ROWS[row]) {
                const element = byId(id);
                if (element instanceof HTMLLabelElement) {
                    element.classList.toggle('disabled', !enabled);
                } else {
                    element.disabled = !enabled;
                }
            }
        },
        moveFocus(name) {
            const target = name === 'RG2Tipo' ? document.querySelector('input[name="RG2Tipo"]:checked') : byId(name);
            target.focus();
        },
        showNotice,
        showLevel20Message,
        showErrorReport,
        showAbout,
        showHelp() {
            window.open('help/inicio.html', 'verolune-ajuda');
        },
        closeForm() {
            window.close();
        },
    };
}

// The characters a number field lets through, as the model's key handler decides; an edit that
// loses some of them goes in without them.
function filterTyped(form, field, event) {
    if (event.inputType !== 'insertText' || event.data === null) {
        return; // pastes, drops, deletions and undo are not typing
    }
    const kept = [...event.data].filter((character) => form.keyPress(field.id, character.codePointAt(0)) !== 0);
    if (kept.length === [...event.data].length) {
        return;
    }
    event.preventDefault();
    if (kept.length > 0) {
        field.setRangeText(kept.join(''), field.selectionStart, field.selectionEnd, 'end');
        field.dispatchEvent(new Event('input', { bubbles: true }));
    }
}

// Keys that type a control character: Enter, and the Ctrl shortcuts the desktop's filter sees as
// control characters (Ctrl+C, Ctrl+V...). Returns null for keys that type nothing of the kind.
function controlCharacter(event) {
    if (event.key === 'Enter') {
        return ENTER;
    }
    if (event.key === 'Backspace') {
        return BACKSPACE;
    }
    if (event.ctrlKey && !event.altKey && !event.metaKey && /^[a-z]$/i.test(event.key)) {
        return event.key.toLowerCase().charCodeAt(0) - 96;
    }
    return null;
}

export function bindForm(engine) {
    const form = new engine.Form(pageView());

    for (const field of XP_FIELDS) {
        byId(field).maxLength = engine.xpMaxLength;
    }
    for (const field of BONUS_FIELDS) {
        byId(field).maxLength = engine.bonusMaxLength;
    }

    for (const radio of document.querySelectorAll('input[name="RG2Tipo"]')) {
        radio.addEventListener('change', () => form.typeChosen(Number(radio.value)));
    }

    for (const name of LISTS) {
        const list = byId(name);
        // A choice by pointer, arrows or typed search.
        list.addEventListener('change', () => form.classChosen(name, list.selectedIndex));
        list.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                event.preventDefault();
                form.keyPress(name, ENTER);
            } else if (event.key === 'Backspace') {
                // Shortening the search reports the choice it keeps, as the desktop's list does.
                event.preventDefault();
                form.classChosen(name, list.selectedIndex);
            }
        });
    }

    for (const name of [...XP_FIELDS, ...BONUS_FIELDS]) {
        const field = byId(name);
        field.addEventListener('beforeinput', (event) => filterTyped(form, field, event));
        field.addEventListener('input', () => form.textEdited(name, field.value));
        field.addEventListener('keydown', (event) => {
            const character = controlCharacter(event);
            if (character === null || character === BACKSPACE) {
                return; // editing keys work as in any field
            }
            // Enter does nothing more in a field; kept, it would reach the element the focus moved
            // to (and open a list there).
            if (form.keyPress(name, character) === 0 || character === ENTER) {
                event.preventDefault();
            }
        });
    }

    byId('BtnConverter').addEventListener('click', () => form.converterClick());
    byId('BtnLimpar').addEventListener('click', () => form.limparClick());
    byId('BtnSobre').addEventListener('click', () => form.sobreClick());
    byId('SBAjuda').addEventListener('click', () => form.ajudaClick());
    byId('SBFechar').addEventListener('click', () => form.fecharClick());

    form.formCreate();
    return form;
}
