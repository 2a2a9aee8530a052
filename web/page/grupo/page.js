// The party page: a paste, a chosen or a dropped file goes as bytes to the worker, which converts
// it as verolune-convert --csv does while the page shows how far it has read; the rows come back
// into a table, a page of them at a time, and the output's bytes into the download.
import { TEXTS, formatted } from './texts.js';

const main = document.querySelector('main');
const form = document.getElementById('entrada');
const pasted = document.getElementById('colado');
const fileInput = document.getElementById('arquivo');
const dropZone = document.getElementById('soltar');
const progress = document.getElementById('progresso');
const summary = document.getElementById('resumo');
const result = document.getElementById('resultado');
const general = document.getElementById('geral');
const download = document.getElementById('baixar');
const body = document.querySelector('#tabela tbody');
const pages = document.getElementById('paginas');
const previous = document.getElementById('anterior');
const next = document.getElementById('proxima');
const range = document.getElementById('intervalo');

// Rows in the table at once: a party of any size shows a page of them at a time, as a table of
// 100,000 rows would take the browser minutes to lay out.
const PAGE_ROWS = 500;

const worker = new Worker(main.dataset.worker, { type: 'module' });
const wasm = new URL(main.dataset.wasm, document.baseURI).href;
// The reader's code is fetched and compiled now, so a first paste finds it ready.
worker.postMessage({ wasm, language: document.documentElement.lang });

// The last input, converted again when the method changes; its name names the download.
let input = null;
// The rows converted, and the first of those shown.
let rows = [];
let first = 0;
// Each conversion's number: what arrives for an older one is dropped.
let current = 0;
let downloadUrl = null;

const method = () => form.elements.metodo.value;

function convert() {
    if (!input) {
        summary.textContent = TEXTS.nothingToConvert;
        return;
    }
    current += 1;
    progress.value = 0;
    progress.hidden = false;
    summary.textContent = TEXTS.converting;
    // A copy goes, so the input stays here for another method.
    const bytes = input.bytes.slice();
    worker.postMessage({ id: current, bytes, method: method(), wasm }, [bytes.buffer]);
}

function setInput(bytes, name) {
    input = { bytes, name };
    convert();
}

function fileName(separator) {
    const stem = input.name ? input.name.replace(/\.[^.]*$/, '') : TEXTS.pastedName;
    // A tab-separated party stays one: a spreadsheet opens a .tsv by its tabs, a .csv by commas.
    return `${formatted(TEXTS.convertedName, [stem])}.${separator === '\t' ? 'tsv' : 'csv'}`;
}

function row([name, level, xp, notes]) {
    const tr = document.createElement('tr');
    if (level === '') {
        tr.className = 'erro';
    }
    for (const text of [name, level, xp, notes]) {
        const td = document.createElement('td');
        td.textContent = text;
        tr.append(td);
    }
    return tr;
}

function showPage(start) {
    first = start;
    const fragment = document.createDocumentFragment();
    for (const cells of rows.slice(first, first + PAGE_ROWS)) {
        fragment.append(row(cells));
    }
    body.replaceChildren(fragment);
    pages.hidden = rows.length <= PAGE_ROWS;
    range.textContent = formatted(TEXTS.range, [first + 1, Math.min(rows.length, first + PAGE_ROWS), rows.length]);
    previous.disabled = first === 0;
    next.disabled = first + PAGE_ROWS >= rows.length;
}

function show(id, { csv, rows: converted, general: messages, failed }) {
    if (downloadUrl) {
        URL.revokeObjectURL(downloadUrl);
    }
    downloadUrl = URL.createObjectURL(new Blob([csv], { type: csv[4] === 9 ? 'text/tab-separated-values' : 'text/csv' }));
    download.href = downloadUrl;
    download.download = fileName(String.fromCharCode(csv[4]));
    download.hidden = csv.length === 0;
    general.textContent = messages;
    rows = converted;
    showPage(0);
    result.hidden = false;
    progress.hidden = true;

    const inError = rows.filter((cells) => cells[1] === '').length;
    const pattern = rows.length - inError === 1 ? TEXTS.summaryOne : TEXTS.summary;
    const counts = formatted(pattern, [rows.length - inError, inError]);
    // A party refused whole (its header, its encoding) says why in the same breath.
    summary.textContent = failed && rows.length === 0 ? formatted(TEXTS.failed, [messages.trim()]) : counts;
    document.documentElement.dataset.convertido = String(id);
}

previous.addEventListener('click', () => showPage(Math.max(0, first - PAGE_ROWS)));
next.addEventListener('click', () => showPage(first + PAGE_ROWS));

worker.addEventListener('message', ({ data }) => {
    if (data.id !== current) {
        return;
    }
    if (data.progress !== undefined) {
        progress.value = data.progress;
        return;
    }
    show(data.id, data);
});

form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (pasted.value.trim() !== '') {
        setInput(new TextEncoder().encode(pasted.value), null);
    } else {
        convert();
    }
});

// A paste converts at once, as a spreadsheet's user expects; typing waits for Converter.
pasted.addEventListener('input', (event) => {
    if (event.inputType === 'insertFromPaste' || event.inputType === 'insertFromDrop') {
        setInput(new TextEncoder().encode(pasted.value), null);
    }
});

async function readFile(file) {
    try {
        setInput(new Uint8Array(await file.arrayBuffer()), file.name);
    } catch {
        summary.textContent = TEXTS.unreadable;
    }
}

fileInput.addEventListener('change', () => {
    if (fileInput.files.length > 0) {
        readFile(fileInput.files[0]);
    }
});

for (const name of ['dragenter', 'dragover']) {
    dropZone.addEventListener(name, (event) => {
        event.preventDefault();
        dropZone.classList.add('sobre');
    });
}
dropZone.addEventListener('dragleave', () => dropZone.classList.remove('sobre'));
dropZone.addEventListener('drop', (event) => {
    event.preventDefault();
    dropZone.classList.remove('sobre');
    const [file] = event.dataTransfer.files;
    if (file) {
        readFile(file);
    }
});

for (const radio of form.elements.metodo) {
    radio.addEventListener('change', () => {
        if (input) {
            convert();
        }
    });
}

document.documentElement.dataset.pronto = '';

// Offline after the first visit: the site's worker keeps the main page's files from its install,
// and this page's when this page asks, so the main page's first visit fetches none of them.
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register(document.documentElement.dataset.trabalhador);
    navigator.serviceWorker.ready.then((registration) => {
        const own = [document.baseURI, ...[...document.querySelectorAll('script[src], link[rel="stylesheet"]')]
            .map((element) => element.src || element.href), main.dataset.worker, main.dataset.wasm]
            .map((url) => new URL(url, document.baseURI).href);
        registration.active.postMessage({ keep: own });
    });
}
