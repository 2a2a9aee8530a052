// The binding of the main window to the engine's form model, which holds every rule of the window:
// this module reports what the user does to each element in the model's verbs, and shows what the
// model tells it. The build wrote the elements from the window's design, with the components'
// names as ids and their kinds as data-kind, so each binds by its kind alone.
import { showAbout, showErrorReport, showLevel20Message, showNotice } from './dialogs.js';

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
        keepEdit(name, text, caret) {
            const field = byId(name);
            field.value = text;
            field.setSelectionRange(caret, caret);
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
        // Controls are disabled; the rest (labels) only look it.
        setEnabled(name, enabled) {
            const element = byId(name);
            if ('disabled' in element) {
                element.disabled = !enabled;
            } else {
                element.classList.toggle('disabled', !enabled);
            }
        },
        // A radio group takes the focus on its checked item.
        moveFocus(name) {
            const element = byId(name);
            (element.querySelector('input:checked') ?? element).focus();
        },
        showNotice,
        showLevel20Message,
        showErrorReport,
        showAbout,
        showHelp() {
            // The help's first page in the page's language, as the build wrote its address.
            window.open(document.documentElement.dataset.ajuda, 'verolune-ajuda');
        },
        closeForm() {
            window.close();
        },
    };
}

// Key strokes reach the model as the characters they type, by the engine's rule; a stroke whose
// character the model discards does nothing here. In a field, a stroke that types its own key's
// character comes back as text on its way in, where every keyboard's typing is judged (below).
function reportKeys(engine, form, element) {
    const takesText = element instanceof HTMLInputElement;
    element.addEventListener('keydown', (event) => {
        const typed = engine.typedCharacter(event.key, event.ctrlKey, event.altKey);
        if (typed === null || (takesText && typed === event.key.codePointAt(0))) {
            return;
        }
        const focused = document.activeElement;
        // A stroke that moved the focus is done: kept, it would act again where the focus went
        // (Enter would open a list there).
        if (form.keyTyped(element.id, typed) === 0 || document.activeElement !== focused) {
            event.preventDefault();
        }
    });
}

// Typed text, from a keyboard, a phone's or an input method, goes in as what the model leaves of
// each character. Pastes, drops, deletions and undo are not typing.
function filterTyping(engine, form, field) {
    field.addEventListener('beforeinput', (event) => {
        if (event.inputType !== 'insertText' || event.data === null) {
            return;
        }
        const left = [...event.data].map((character) => {
            const typed = engine.typedCharacter(character, false, false);
            const kept = typed === null ? 0 : form.keyTyped(field.id, typed);
            return kept === 0 ? '' : String.fromCodePoint(kept);
        }).join('');
        if (left === event.data) {
            return;
        }
        event.preventDefault();
        if (left !== '') {
            field.setRangeText(left, field.selectionStart, field.selectionEnd, 'end');
            field.dispatchEvent(new Event('input', { bubbles: true }));
        }
    });
}

const BIND_KIND = {
    SpeedButton(engine, form, button) {
        button.addEventListener('click', () => form.clicked(button.id));
    },
    RadioGroup(engine, form, group) {
        for (const item of group.querySelectorAll('input[type="radio"]')) {
            item.addEventListener('change', () => form.chosen(group.id, Number(item.value)));
        }
    },
    ComboBox(engine, form, list) {
        // A choice by pointer, arrows or typed search.
        list.addEventListener('change', () => form.chosen(list.id, list.selectedIndex));
        reportKeys(engine, form, list);
        list.addEventListener('keydown', (event) => {
            // Shortening the search reports the choice it keeps, as the desktop's list does.
            if (event.key === 'Backspace') {
                event.preventDefault();
                form.chosen(list.id, list.selectedIndex);
            }
        });
    },
    Edit(engine, form, field) {
        if (field.readOnly) {
            return; // the model's own to write
        }
        // The selection, or the bare caret, an edit replaces: the model cuts a paste too long for
        // the field at the end of what came in.
        let replaced = null;
        field.addEventListener('beforeinput', () => {
            replaced = { from: field.selectionStart, to: field.selectionEnd };
        });
        reportKeys(engine, form, field);
        filterTyping(engine, form, field);
        // Every change of the text, the model cutting what goes past the field's limit.
        field.addEventListener('input', () => {
            form.edited(field.id, field.value, replaced);
            replaced = null;
        });
    },
};

export function bindForm(engine) {
    const form = new engine.Form(pageView());
    for (const element of document.querySelectorAll('main [data-kind]')) {
        BIND_KIND[element.dataset.kind]?.(engine, form, element);
    }
    form.created();
    return form;
}
