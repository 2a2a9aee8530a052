// The party page (grupo.html) in headless Chromium, used as a game master with a spreadsheet would:
// a paste, a chosen file, a file in Windows-1252, the method, the download, rows in error, a large
// party, a phone, and offline after a first visit; and the English page in en/. The results themselves are the party reader's,
// held to the native command line's in party_same_bytes.test.mjs; here the download is too.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { builtSiteInBrowser, paste } from './page_driver.mjs';
import { repoPath } from './paths.mjs';

const site = builtSiteInBrowser();
let folder;
before(async () => {
    folder = await mkdtemp(path.join(tmpdir(), 'verolune-party-'));
});
after(async () => {
    await rm(folder, { recursive: true, force: true });
});

const PARTY = 'nome\tclasse\txp\tbônus\nAna\tGuerreiro\t12345\t15\nBia\tMago\t5000\t0\n';

async function openParty(viewport = { width: 800, height: 700 }, context = site.browser, address = 'grupo.html') {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.errors = errors;
    await page.setViewport(viewport);
    await page.goto(new URL(address, site.server.url).href);
    await page.waitForSelector('html[data-pronto]', { timeout: 10000 });
    return page;
}

// The conversion after the one shown, done and in the table.
async function converted(page, action, timeout = 60000) {
    const before = await page.evaluate(() => Number(document.documentElement.dataset.convertido ?? 0));
    await action();
    await page.waitForFunction((last) => Number(document.documentElement.dataset.convertido ?? 0) > last,
        { timeout }, before);
}

const tableRows = (page) => page.$$eval('#tabela tbody tr', (rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
const summary = (page) => page.$eval('#resumo', (element) => element.textContent);
const downloaded = (page) => page.$eval('#baixar', async (link) =>
    ({ name: link.download, bytes: [...new Uint8Array(await (await fetch(link.href)).arrayBuffer())] }));

// The command line's output, in Portuguese or, with english, with its messages in English.
function nativeRun(bytes, method = 'exato', english = false) {
    const nativeBuild = process.env.VEROLUNE_NATIVE_BUILD ?? 'build';
    const locale = english ? 'en_US.UTF-8' : 'pt_BR.UTF-8';
    return spawnSync(repoPath(`${nativeBuild}/cli/verolune-convert`), ['--csv', '--metodo', method],
        { input: bytes, env: { ...process.env, LC_ALL: locale, LANG: locale, LANGUAGE: '' } });
}
const native = (bytes, method = 'exato') => nativeRun(bytes, method).stdout;

async function chooseFile(page, name, bytes, timeout = undefined) {
    const file = path.join(folder, name);
    await writeFile(file, bytes);
    const input = await page.$('#arquivo');
    await converted(page, () => input.uploadFile(file), timeout);
}

describe('the party page', () => {
    test('a paste from a spreadsheet converts at once into the table, and downloads as the command line writes it', async () => {
        const page = await openParty();
        await converted(page, () => paste(page, '#colado', PARTY));
        assert.deepEqual(await tableRows(page), [['Ana', '4', '7246', ''], ['Bia', '3', '3000', '']]);
        assert.equal(await summary(page), '2 linhas convertidas, 0 com erro.');
        assert.deepEqual(await page.$$eval('#tabela thead th', (cells) => cells.map((cell) => cell.scope)),
            ['col', 'col', 'col', 'col']);
        const { name, bytes } = await downloaded(page);
        assert.equal(name, 'grupo-convertido.tsv', 'a tab-separated party stays one');
        assert.deepEqual(Buffer.from(bytes), native(Buffer.from(PARTY)));
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('each method converts again the same party, as the command line does by it', async () => {
        const page = await openParty();
        await converted(page, () => paste(page, '#colado', PARTY));
        for (const method of ['rapido', 'minimo', 'exato']) {
            await converted(page, () => page.click(`input[name="metodo"][value="${method}"]`));
            assert.deepEqual(Buffer.from((await downloaded(page)).bytes), native(Buffer.from(PARTY), method), method);
        }
        await page.close();
    });

    // The reader takes the bytes as they are: the page decodes nothing itself.
    const files = [
        { name: 'a file in UTF-8 with commas', file: 'grupo.csv', bytes: Buffer.from('nome,classe,xp,bônus\nJoão,Clérigo,9000,0\n') },
        {
            name: 'a file in Windows-1252, as Excel saves "CSV" on a Brazilian Windows',
            file: 'grupo-excel.csv',
            bytes: Buffer.from('nome;classe;xp;bônus\r\nJoão;Clérigo;9000;0\r\n', 'latin1'),
        },
        {
            name: 'a file in UTF-16 with its mark, as Excel saves "Texto Unicode"',
            file: 'grupo.txt',
            bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from('nome\tclasse\txp\tbônus\r\nJoão\tClérigo\t9000\t0\r\n', 'utf16le')]),
        },
    ];
    for (const { name, file, bytes } of files) {
        test(name, async () => {
            const page = await openParty();
            await chooseFile(page, file, bytes);
            const [[who, level, xp]] = await tableRows(page);
            assert.deepEqual([who, level, xp], ['João', ...native(bytes).toString().split(/\r?\n/)[1].split(/[,;\t]/).slice(1)]);
            const download = await downloaded(page);
            assert.deepEqual(Buffer.from(download.bytes), native(bytes));
            assert.match(download.name, new RegExp(`^${file.replace(/\.[^.]*$/, '')}-convertido\\.(csv|tsv)$`));
            await page.close();
        });
    }

    test('rows in error keep their place, with the error beside them, and a level-20 row its note', async () => {
        const page = await openParty();
        const party = 'nome,classe,xp,bônus\nAna,Guerreiro,12345,15\nBia,Feiticeiro,5000,0\nCaio,Guerreiro,99999999,0\nDani,Mago\n';
        await converted(page, () => paste(page, '#colado', party));
        const rows = await tableRows(page);
        assert.deepEqual(rows.map((row) => row[0]), ['Ana', 'Bia', 'Caio', 'Dani']);
        assert.deepEqual(rows.map((row) => row[1] === ''), [false, true, false, true]);
        assert.notEqual(rows[1][3], '');
        assert.match(rows[2][3], /nível 20/);
        assert.match(rows[3][3], /campos/);
        assert.deepEqual(await page.$$eval('#tabela tbody tr.erro', (found) => found.length), 2);
        assert.equal(await summary(page), '2 linhas convertidas, 2 com erro.');
        await page.close();
    });

    test('a party without its header is refused, and says why', async () => {
        const page = await openParty();
        await converted(page, () => paste(page, '#colado', 'Ana,Guerreiro,12345,15\n'));
        assert.deepEqual(await tableRows(page), []);
        assert.match(await summary(page), /cabeçalho/);
        await page.close();
    });

    test('a party of 100,000 rows fills the progress bar while the page keeps drawing, and shows a page of rows at a time', async () => {
        const page = await openParty();
        const rows = Array.from({ length: 100000 }, (_, row) => `P${row},Guerreiro,${row * 37},0`);
        const party = Buffer.from(`nome,classe,xp,bônus\n${rows.join('\n')}\n`);
        // What the bar shows at each frame the page draws meanwhile.
        await page.evaluate(() => {
            window.barSeen = [];
            const watch = () => {
                const bar = document.getElementById('progresso');
                if (!bar.hidden) {
                    window.barSeen.push(bar.value);
                }
                requestAnimationFrame(watch);
            };
            requestAnimationFrame(watch);
        });
        // Minutes, not seconds, on a machine busy with other builds: the time is the benchmark's.
        await chooseFile(page, 'grande.csv', party, 600000);
        const seen = await page.evaluate(() => window.barSeen);
        assert.ok(seen.some((value) => value > 0 && value < 1), `the bar moved: ${seen.length} frames drawn`);
        assert.equal(await page.$eval('#progresso', (bar) => bar.hidden), true);
        assert.match(await summary(page), /^100000 linhas convertidas, 0 com erro\.$/);
        const shown = async () => [(await tableRows(page)).map((row) => row[0]),
            await page.$eval('#intervalo', (element) => element.textContent)];
        const [names, range] = await shown();
        assert.deepEqual([names.length, names[0], names.at(-1), range], [500, 'P0', 'P499', 'Linhas 1 a 500 de 100000']);
        assert.equal(await page.$eval('#anterior', (button) => button.disabled), true);
        await page.click('#proxima');
        const [after, afterRange] = await shown();
        assert.deepEqual([after[0], afterRange], ['P500', 'Linhas 501 a 1000 de 100000']);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('on a phone 360 px wide: nothing wider than the screen, text of 16 px, targets of 44 px', async () => {
        const page = await openParty({ width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
        await converted(page, () => paste(page, '#colado', PARTY));
        const found = await page.evaluate(() => {
            const smallText = [...document.querySelectorAll('body *')]
                .filter((element) => [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim()))
                .filter((element) => parseFloat(getComputedStyle(element).fontSize) < 16)
                .map((element) => element.tagName);
            const smallTargets = [...document.querySelectorAll('button, a, fieldset label, input[type="file"], textarea')]
                .filter((element) => element.getClientRects().length > 0 && element.getBoundingClientRect().height < 44)
                .map((element) => element.id || element.textContent.trim());
            return { width: document.documentElement.scrollWidth, smallText, smallTargets };
        });
        assert.deepEqual(found, { width: 360, smallText: [], smallTargets: [] });
        await page.close();
    });

    for (const address of ['grupo.html', 'en/grupo.html']) {
        test(`after a first visit ${address} reloads and converts offline`, async () => {
            const context = await site.browser.createBrowserContext();
            const page = await openParty(undefined, context, address);
            // The worker keeps this page's files when the page asks it to, once it runs.
            await page.waitForFunction(async () => {
                const wasm = new URL(document.querySelector('main').dataset.wasm, document.baseURI).href;
                return navigator.serviceWorker.controller !== null && (await caches.match(wasm)) !== undefined
                    && (await caches.match(document.querySelector('script[src]').src)) !== undefined;
            }, { timeout: 20000, polling: 200 });
            await page.setOfflineMode(true);
            await page.reload();
            await page.waitForSelector('html[data-pronto]', { timeout: 10000 });
            await converted(page, () => paste(page, '#colado', PARTY));
            assert.deepEqual((await tableRows(page)).map((row) => row[2]), ['7246', '3000']);
            await context.close();
        });
    }
});

describe('the English party page', () => {
    const ENGLISH_PARTY = 'name\tclass\txp\tbonus\nAna\tFighter\t12345\t15\nBia\tNobody\t5000\t0\n';

    test('shows its texts in English, converts with notes in English, and downloads as the command line writes it', async () => {
        const page = await openParty(undefined, site.browser, 'en/grupo.html');
        assert.equal(await page.$eval('html', (html) => html.lang), 'en');
        assert.deepEqual([await page.title(), await page.$eval('h1', (h1) => h1.textContent),
            await page.$eval('#converter', (button) => button.textContent)],
        ['Convert a party — Verolune', 'Convert a party', 'Convert']);
        assert.deepEqual(await page.$$eval('#tabela thead th', (cells) => cells.map((cell) => cell.textContent)),
            ['Name', 'Level', 'Experience', 'Note']);
        await converted(page, () => paste(page, '#colado', ENGLISH_PARTY));
        const run = nativeRun(Buffer.from(ENGLISH_PARTY), 'exato', true);
        const [, note] = run.stderr.toString().match(/^line 3: (.*)$/m) ?? [];
        assert.ok(note, `the command line names line 3 in English: ${run.stderr}`);
        assert.deepEqual(await tableRows(page), [['Ana', '4', '7246', ''], ['Bia', '', '', note]]);
        assert.equal(await summary(page), '1 row converted, 1 in error.');
        const { name, bytes } = await downloaded(page);
        assert.equal(name, 'party-converted.tsv');
        assert.deepEqual(Buffer.from(bytes), run.stdout);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('leads back to the English converter and its help, and to the Portuguese party page', async () => {
        const page = await openParty(undefined, site.browser, 'en/grupo.html');
        const links = await page.$$eval('header a', (anchors) => anchors.map((anchor) => new URL(anchor.href).pathname));
        assert.deepEqual(links, ['/en/', '/help/en/inicio.html', '/grupo.html', '/en/grupo.html']);
        const main = await site.browser.newPage();
        await main.goto(new URL('en/', site.server.url).href);
        assert.equal(await main.$eval('a.site-link', (anchor) => new URL(anchor.href).pathname), '/en/grupo.html');
        await main.close();
        await page.close();
    });
});

describe('the main page', () => {
    test('links the party page from outside its window, and loads none of the party\'s code', async () => {
        const page = await site.browser.newPage();
        const fetched = [];
        page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
        await page.goto(site.server.url);
        await page.waitForSelector('html[data-pronto]', { timeout: 10000 });
        await page.evaluate(() => navigator.serviceWorker.ready);
        const link = await page.$eval('a[href="grupo.html"]', (element) => element.closest('main, dialog') === null);
        assert.equal(link, true);
        assert.deepEqual(fetched.filter((file) => /grupo/.test(file)), []);
        // Nor does the site's worker keep them at its install, which every first visit runs.
        const worker = await (await fetch(new URL('sw.js', site.server.url))).text();
        assert.doesNotMatch(worker, /grupo/);
        await page.close();
    });
});
