// The page in headless Chromium, used as a person would: keys, clicks, pastes and taps. The form's
// rules themselves are the engine's and tested there; these check the page's wiring, its boxes,
// its look on different screens, and that it works offline.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { builtSiteInBrowser, openPage as openPageIn, paste, value } from './page_driver.mjs';
import { repoPath } from './paths.mjs';
import { serveSite } from '../../web/server/site_server.mjs';

const site = builtSiteInBrowser();

const openPage = (viewport, context = site.browser) => openPageIn(context, site.server.url, viewport);

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.name);
const openDialog = (page) =>
    page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        return dialog && (dialog.id || dialog.getAttribute('aria-label'));
    });
const options = (page, id) => page.$$eval(`#${id} option`, (items) => items.map((item) => item.text));

async function chooseType(page, index) {
    await page.click(`input[name="RG2Tipo"][value="${index}"]`);
}

// Rows as the keyboard fills them: the class by typed search, Enter to the XP field, digits,
// Enter to the bonus field, digits, Enter on to the next row's list.
async function typeRows(page, rows) {
    await page.focus('#CB2Cla1');
    for (const [className, xp, bonus] of rows) {
        await page.keyboard.type(className);
        await page.keyboard.press('Enter');
        await page.keyboard.type(xp);
        await page.keyboard.press('Enter');
        await page.keyboard.press('End');
        await page.keyboard.press('Backspace');
        await page.keyboard.type(bonus);
        await page.keyboard.press('Enter');
    }
}

async function closeDialogWith(page, selector) {
    await page.click(selector);
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
}

describe('the main window', () => {
    const conversions = [
        { name: 'one class keeps its level', type: 0, rows: [['Guerreiro', '12345', '15']], level: '4', xp: '7246' },
        {
            name: 'two classes take the level of their sum',
            type: 1,
            rows: [['Guerreiro', '5000', '0'], ['Mago', '5000', '0']],
            level: '4',
            xp: '6750',
        },
        {
            name: 'three classes, the last chosen among six',
            type: 2,
            rows: [['Guerreiro', '2999999', '0'], ['Mago', '3749999', '0'], ['Ranger', '0', '0']],
            level: '20',
            xp: '379998',
        },
    ];
    for (const { name, type, rows, level, xp } of conversions) {
        test(`a conversion typed through the keyboard: ${name}`, async () => {
            const page = await openPage();
            await chooseType(page, type);
            await typeRows(page, rows);
            for (const [index, [className, xpText, bonusText]] of rows.entries()) {
                const list = await page.$eval(`#CB2Cla${index + 1}`, (select) => select.value);
                assert.equal(list, className);
                assert.equal(await value(page, `Edt2Xp${index + 1}`), xpText);
                assert.equal(await value(page, `Edt2Bo${index + 1}`), bonusText);
            }
            await page.click('#BtnConverter');
            assert.deepEqual([await value(page, 'Edt3Niv'), await value(page, 'Edt3Xp')], [level, xp]);
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }

    test('the digit filter keeps typed digits only; a paste goes in whole, up to the limit', async () => {
        const page = await openPage();
        await page.focus('#Edt2Xp1');
        await page.keyboard.type('12a3');
        assert.equal(await value(page, 'Edt2Xp1'), '123');
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyA');
        await page.keyboard.up('Control');
        assert.equal(await value(page, 'Edt2Xp1'), '123', 'Ctrl shortcuts are discarded characters');
        await page.keyboard.press('End');
        await page.keyboard.press('Backspace');
        assert.equal(await value(page, 'Edt2Xp1'), '12');
        await paste(page, '#Edt2Xp1', '$1F4-1234567');
        assert.equal(await value(page, 'Edt2Xp1'), '$1F4-123');
        await page.close();
    });

    test('a paste over a selection is cut at the end of what came in, however it ends', async () => {
        const page = await openPage();
        await page.focus('#Edt2Bo1');
        await page.$eval('#Edt2Bo1', (field) => field.select());
        await page.keyboard.type('10');
        await paste(page, '#Edt2Bo1', '5\t0');
        // The texts alone would take the pasted 0 for the one the field held.
        assert.equal(await value(page, 'Edt2Bo1'), '5\t');
        await page.close();
    });

    test('text typed with no key strokes (a phone\'s keyboard, an input method) meets the same filter', async () => {
        const page = await openPage();
        await page.focus('#Edt2Xp1');
        for (const character of ['7', 'x', '½', '8']) {
            await page.keyboard.sendCharacter(character);
        }
        assert.equal(await value(page, 'Edt2Xp1'), '78');
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('Enter walks along a row and down to the next enabled one', async () => {
        const page = await openPage();
        await page.focus('#Edt2Bo1');
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'Edt2Bo1', 'one class: no row below');
        await chooseType(page, 1);
        await page.focus('#CB2Cla2');
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'Edt2Xp2');
        await page.focus('#Edt2Bo1');
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'CB2Cla2');
        await page.close();
    });

    test('each list offers the classes not chosen above it; the type enables its rows', async () => {
        const page = await openPage();
        assert.deepEqual(await page.$eval('#CB2Cla2', (select) => select.disabled), true);
        await chooseType(page, 2);
        assert.deepEqual(await page.$eval('#Edt2Bo3', (field) => field.disabled), false);
        await page.select('#CB2Cla1', 'Mago');
        assert.deepEqual(await options(page, 'CB2Cla2'),
            ['Bardo', 'Clérigo', 'Druida', 'Guerreiro', 'Ladrão', 'Paladino', 'Ranger']);
        assert.deepEqual(await options(page, 'CB2Cla3'), []);
        await page.select('#CB2Cla2', 'Bardo');
        assert.deepEqual(await options(page, 'CB2Cla3'),
            ['Clérigo', 'Druida', 'Guerreiro', 'Ladrão', 'Paladino', 'Ranger']);
        await page.focus('#CB2Cla1');
        await page.keyboard.press('Backspace');
        assert.equal(await page.$eval('#CB2Cla1', (select) => select.value), 'Mago');
        assert.equal(await page.$eval('#CB2Cla2', (select) => select.selectedIndex), -1);
        assert.deepEqual(await options(page, 'CB2Cla3'), []);
        await page.close();
    });

    test('Clear empties the fields and the results, and the focus goes to the type', async () => {
        const page = await openPage();
        await typeRows(page, [['Guerreiro', '5000', '10']]);
        await page.click('#BtnConverter');
        await page.click('#BtnLimpar');
        assert.deepEqual(
            await Promise.all(['Edt2Xp1', 'Edt2Bo1', 'Edt3Niv', 'Edt3Xp'].map((id) => value(page, id))),
            ['', '0', '', '']);
        assert.equal(await page.$eval('#CB2Cla1', (select) => select.selectedIndex), -1);
        assert.equal(await focused(page), 'RG2Tipo');
        await page.close();
    });
});

describe('the boxes', () => {
    // Esc again and again: a browser closes a dialog on a second Esc unless the page holds it.
    const noticeKeys = [
        { name: 'Esc, pressed again and again', keys: ['Escape', 'Escape', 'Escape'] },
        { name: 'Enter and Space', keys: ['Enter', ' ', 'Enter'] },
        { name: 'Esc after a click on its text', click: '#Label1Aviso', keys: ['Escape', 'Escape'] },
        { name: 'every key in turn', keys: ['Escape', 'Enter', ' ', 'Escape', 'Enter', ' '] },
    ];
    for (const { name, click, keys } of noticeKeys) {
        test(`the notice stays through ${name}, and closes on its OK plaque`, async () => {
            const page = await openPage();
            await page.click('#BtnConverter');
            assert.equal(await openDialog(page), 'FrmAviso');
            if (click) {
                await page.click(click);
            }
            for (const key of keys) {
                await page.keyboard.press(key);
                // A close would come as a task after the key's.
                await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
                assert.equal(await openDialog(page), 'FrmAviso', `after ${key === ' ' ? 'Space' : key}`);
            }
            await closeDialogWith(page, '#SBOk');
            await page.close();
        });
    }

    test('the notice beeps as it shows; the about window shows silently', async () => {
        const page = await openPage();
        await page.evaluate(() => {
            window.beeps = 0;
            window.AudioContext = class extends window.AudioContext {
                constructor() {
                    super();
                    window.beeps += 1;
                }
            };
        });
        await page.click('#BtnSobre');
        await closeDialogWith(page, '#FrmSobre .close');
        assert.equal(await page.evaluate(() => window.beeps), 0);
        await page.click('#BtnConverter');
        assert.equal(await openDialog(page), 'FrmAviso');
        assert.equal(await page.evaluate(() => window.beeps), 1);
        await closeDialogWith(page, '#SBOk');
        await page.close();
    });

    test('the about window closes on Esc', async () => {
        const page = await openPage();
        await page.click('#BtnSobre');
        assert.equal(await openDialog(page), 'FrmSobre');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('dialog[open]'));
        await page.close();
    });

    test('a class at level 20 shows the Information box, then the level-20 result', async () => {
        const page = await openPage();
        await typeRows(page, [['Guerreiro', '3000000', '0']]);
        await page.click('#BtnConverter');
        assert.equal(await openDialog(page), 'Information');
        assert.equal(await page.$eval('dialog[aria-label="Information"] .text', (text) => text.textContent),
            'Personagem já alcançou o nível 20.  Nenhum cálculo necessário.');
        await closeDialogWith(page, 'dialog[aria-label="Information"] button');
        assert.deepEqual([await value(page, 'Edt3Niv'), await value(page, 'Edt3Xp')], ['20', '190000']);
        await page.close();
    });

    test('a pasted text that is no number brings the error report', async () => {
        const page = await openPage();
        await typeRows(page, [['Mago', '1', '0']]);
        await paste(page, '#Edt2Xp1', '12a');
        await page.click('#BtnConverter');
        assert.equal(await openDialog(page), 'Verolune');
        assert.equal(await page.$eval('dialog[aria-label="Verolune"] .text', (text) => text.textContent),
            "'12a' is not a valid integer value.");
        await closeDialogWith(page, 'dialog[aria-label="Verolune"] button');
        await page.close();
    });

    test('About opens the about window; "?" opens the help pages', async () => {
        const page = await openPage();
        await page.click('#BtnSobre');
        assert.equal(await openDialog(page), 'FrmSobre');
        await closeDialogWith(page, '#FrmSobre .close');
        const helpOpened = new Promise((resolve) => site.browser.once('targetcreated', resolve));
        await page.click('#SBAjuda');
        const help = await (await helpOpened).page();
        await help.waitForFunction(() => document.readyState === 'complete');
        assert.match(help.url(), /help\/inicio\.html$/);
        assert.equal(await help.title(), 'Bem-vindo ao Verolune');
        await help.close();
        await page.close();
    });
});

describe('screens and connections', () => {
    test('at a device scale factor of 2 the artwork is the @2x set', async () => {
        const page = await openPage({ width: 480, height: 440, deviceScaleFactor: 2 });
        await page.waitForFunction(() => [...document.images].every((image) => image.complete));
        const pictures = await page.$$eval('img', (images) =>
            images.map((image) => [image.id, image.currentSrc.replace(/.*\//, '')]));
        assert.equal(pictures.length, 6);
        for (const [id, file] of pictures) {
            assert.match(file, /@2x\./, `${id} shows ${file}`);
        }
        await page.close();
    });

    test('a host that sends the engine as a plain download still gets a working page', async () => {
        const plainHost = await serveSite(repoPath('build-web/site'), {
            types: { '.wasm': 'application/octet-stream' },
        });
        const page = await site.browser.newPage();
        try {
            await page.goto(plainHost.url);
            await page.waitForSelector('html[data-pronto]', { timeout: 10000 });
            await typeRows(page, [['Guerreiro', '5000', '0']]);
            await page.click('#BtnConverter');
            assert.deepEqual([await value(page, 'Edt3Niv'), await value(page, 'Edt3Xp')], ['3', '3750']);
        } finally {
            await page.close();
            await plainHost.close();
        }
    });

    test('after a first visit the page reloads and converts offline', async () => {
        const context = await site.browser.createBrowserContext();
        const page = await openPage(undefined, context);
        await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            if (!navigator.serviceWorker.controller) {
                await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
            }
        });
        await page.setOfflineMode(true);
        await page.reload();
        await page.waitForSelector('html[data-pronto]', { timeout: 10000 });
        await typeRows(page, [['Guerreiro', '5000', '0']]);
        await page.click('#BtnConverter');
        assert.deepEqual([await value(page, 'Edt3Niv'), await value(page, 'Edt3Xp')], ['3', '3750']);
        await page.click('#BtnSobre');
        const about = await page.$eval('#ImgSobreFundo', (image) => image.complete && image.naturalWidth);
        assert.ok(about > 0, 'the about picture comes from the cache');
        await context.close();
    });
});
