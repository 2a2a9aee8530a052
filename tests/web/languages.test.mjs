// The site in its two languages: Portuguese at the root, English in en/. Which one a visitor gets
// (the browser's languages, the switch's remembered choice), that every text of the English page is
// the catalogue's, that both convert alike, and that both work offline.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { runInNewContext } from 'node:vm';
import { after, describe, test } from 'node:test';

import { launchBrowser } from './browser.mjs';
import { builtSiteInBrowser, openPage, value } from './page_driver.mjs';
import { repoPath } from './paths.mjs';
import { serveSite } from '../../web/server/site_server.mjs';

const require = createRequire(import.meta.url);

// The root page's choice (web/page/language.js), run with the storage and the browser it reads.
function rootPageChoice(languages, remembered = null) {
    const visit = { went: null };
    const context = {
        localStorage: { getItem: () => remembered },
        navigator: { languages },
        location: { search: '', hash: '', replace: (url) => { visit.went = url; } },
    };
    runInNewContext(readFileSync(repoPath('web/page/language.js'), 'utf8'), context);
    return { rule: context.veroluneLanguage, went: visit.went };
}

describe('the root page\'s choice of language', () => {
    const engine = require(repoPath('build-web/node/verolune-engine.cjs'))();
    const { rule } = rootPageChoice([]);
    const lists = [
        ['en-US'], ['en'], ['EN-gb'], ['pt-BR'], ['pt'], ['pt-PT'], ['fr-FR'], [], ['C'], ['POSIX'],
        ['fr-FR', 'en-GB'], ['de', 'pt-BR', 'en'], ['es', 'fr'], ['en_US.UTF-8'], ['pt_BR.UTF-8'], ['eng'], ['english'],
    ];
    for (const list of lists) {
        test(`[${list.join(', ')}] as the engine chooses`, () => {
            const locales = new engine.StringList();
            list.forEach((locale) => locales.push_back(locale));
            assert.equal(rule(list), engine.languageFromLocales(locales));
            locales.delete();
        });
    }

    test('an English browser goes to en/, a Portuguese or French one stays', () => {
        assert.equal(rootPageChoice(['en-US', 'pt-BR']).went, 'en/');
        assert.equal(rootPageChoice(['pt-BR', 'en-US']).went, null);
        assert.equal(rootPageChoice(['fr-FR']).went, null);
    });

    test('the switch\'s remembered choice goes before the browser\'s languages', () => {
        assert.equal(rootPageChoice(['en-US'], 'pt-BR').went, null);
        assert.equal(rootPageChoice(['pt-BR'], 'en').went, 'en/');
    });
});

// msgid to msgstr of the English catalogue, for the texts of one line each that the page shows.
function englishCatalogue() {
    const po = readFileSync(repoPath('design/translations/en.po'), 'utf8');
    const unquoted = (text) => JSON.parse(text);
    const catalogue = new Map();
    for (const entry of po.split(/\n\s*\n/)) {
        const id = entry.match(/^msgid ((?:".*"\n?)+)/m);
        const string = entry.match(/^msgstr ((?:".*"\n?)+)/m);
        if (id && string) {
            const join = (lines) => lines.trim().split('\n').map(unquoted).join('');
            catalogue.set(join(id[1]), join(string[1]));
        }
    }
    return catalogue;
}

// Every text a page shows or tells a reader, by element: content, title, labels, alt texts.
const pageTexts = (page) => page.evaluate(() => {
    const texts = {};
    const elements = document.querySelectorAll('[data-kind], [data-kind] > legend, [data-kind] > label, .caption span');
    for (const [index, element] of [...elements].entries()) {
        const key = `${element.id || element.parentElement.id}:${element.tagName}:${index}`;
        texts[key] = {
            text: [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE)
                .map((node) => node.textContent).join('').trim(),
            title: element.getAttribute('title') ?? '',
            label: element.getAttribute('aria-label') ?? '',
            description: element.getAttribute('aria-description') ?? '',
            alt: element.getAttribute('alt') ?? '',
        };
    }
    texts.document = { text: document.title, description: document.querySelector('meta[name="description"]').content };
    texts.classes = { text: [...document.querySelectorAll('#CB2Cla1 option')].map((option) => option.text).join(', ') };
    return texts;
});

const pageUrl = (site, path) => new URL(path, site.server.url).href;

describe('with the browser in English', () => {
    const site = builtSiteInBrowser('en-US,en');

    test('the root sends it to en/, whose page, title and texts are English', async () => {
        const page = await openPage(site.browser, site.server.url);
        assert.equal(new URL(page.url()).pathname, '/en/');
        assert.equal(await page.$eval('html', (html) => html.lang), 'en');
        const portuguese = await openPage(site.browser, site.server.url);
        await portuguese.click('.idiomas a[hreflang="pt-BR"]');
        await portuguese.waitForSelector('html[lang="pt-BR"][data-pronto]');
        const catalogue = englishCatalogue();
        const english = await pageTexts(page);
        const source = await pageTexts(portuguese);
        let translated = 0;
        for (const [key, texts] of Object.entries(source)) {
            for (const [kind, text] of Object.entries(texts)) {
                if (text === '') {
                    continue;
                }
                // A design's "&&" shows as "&"; a list's items are each a text of their own.
                const wanted = key === 'classes' ? text.split(', ').map((name) => catalogue.get(name)).join(', ')
                    : catalogue.get(text)
                    ?? catalogue.get(text.replaceAll('&', '&&'))?.replaceAll('&&', '&') ?? text;
                translated += wanted !== text;
                assert.equal(english[key][kind], wanted, `${key} ${kind}: "${text}"`);
            }
        }
        assert.ok(translated > 10, 'the page shows the catalogue\'s English');
        // The pictures painted once per language (their English art/NAME-en.png), each shown once,
        // in place of the Portuguese ones.
        const sources = (shown) => shown.$$eval('img[src]', (images) => images.map((image) => image.getAttribute('src')));
        const [englishPictures, portuguesePictures] = [await sources(page), await sources(portuguese)];
        const painted = readdirSync(repoPath('art')).filter((file) => /-en\.png$/.test(file))
            .map((file) => file.replace(/\.png$/, ''));
        const differing = englishPictures.filter((source, index) => source !== `../${portuguesePictures[index]}`);
        assert.deepEqual(differing.map((source) => source.match(/art\/([^./@]+)/)[1]).sort(), painted.sort());
        assert.deepEqual([...page.errors, ...portuguese.errors], []);
        await page.close();
        await portuguese.close();
    });
});

describe('the help', () => {
    const site = builtSiteInBrowser();
    for (const [language, path, help] of [['pt-BR', './', '/help/inicio.html'], ['en', 'en/', '/help/en/inicio.html']]) {
        test(`${language}: "?" opens the help in the page's language`, async () => {
            const page = await openPage(site.browser, pageUrl(site, path));
            const helpOpened = site.browser.waitForTarget((target) => target.type() === 'page' && target.opener());
            await page.click('#SBAjuda');
            const opened = await (await helpOpened).page();
            await opened.waitForFunction(() => document.readyState === 'complete');
            assert.equal(new URL(opened.url()).pathname, help);
            await opened.close();
            await page.close();
        });
    }
});

describe('the root page, by the browser\'s languages', () => {
    const browsers = [];
    after(() => Promise.all(browsers.map((browser) => browser.close())));
    const site = builtSiteInBrowser();
    for (const [languages, expected] of [
        ['pt-BR', 'pt-BR'], ['pt-PT,pt', 'pt-BR'], ['fr-FR,fr', 'pt-BR'], ['fr-FR,en-GB', 'en'], ['de,pt-BR,en', 'pt-BR'],
    ]) {
        test(`${languages}: ${expected}`, async () => {
            const browser = await launchBrowser({ languages });
            browsers.push(browser);
            const page = await openPage(browser, site.server.url);
            assert.equal(await page.$eval('html', (html) => html.lang), expected);
            assert.equal(new URL(page.url()).pathname, expected === 'en' ? '/en/' : '/');
            await page.close();
        });
    }

    test('a visit to en/ stays English whatever the browser\'s languages', async () => {
        const page = await openPage(site.browser, pageUrl(site, 'en/'));
        assert.equal(await page.$eval('html', (html) => html.lang), 'en');
        await page.close();
    });
});

describe('the language switch', () => {
    const site = builtSiteInBrowser('en-US,en');

    test('goes to the other language, and the root follows the choice on later visits', async () => {
        const context = await site.browser.createBrowserContext();
        const page = await openPage(context, site.server.url);
        assert.equal(new URL(page.url()).pathname, '/en/');
        assert.equal(await page.$eval('.idiomas [aria-current]', (link) => link.textContent), 'English');
        await page.click('.idiomas a[hreflang="pt-BR"]');
        await page.waitForSelector('html[lang="pt-BR"][data-pronto]');
        assert.equal(new URL(page.url()).pathname, '/');
        const again = await openPage(context, site.server.url);
        assert.equal(await again.$eval('html', (html) => html.lang), 'pt-BR', 'remembered over the browser\'s English');
        await again.click('.idiomas a[hreflang="en"]');
        await again.waitForSelector('html[lang="en"][data-pronto]');
        const third = await openPage(context, site.server.url);
        assert.equal(new URL(third.url()).pathname, '/en/');
        await context.close();
    });
});

describe('both languages', () => {
    const site = builtSiteInBrowser();
    // Each type of character, its classes typed by their shown names through the list's search.
    const conversions = [
        { type: 0, rows: { 'pt-BR': ['Guerreiro'], en: ['Fighter'] }, xp: [['12345', '15']], level: '4', result: '7246' },
        {
            type: 1,
            rows: { 'pt-BR': ['Guerreiro', 'Mago'], en: ['Fighter', 'Mage'] },
            xp: [['5000', '0'], ['5000', '0']],
            level: '4',
            result: '6750',
        },
        {
            type: 2,
            rows: { 'pt-BR': ['Guerreiro', 'Mago', 'Ranger'], en: ['Fighter', 'Mage', 'Ranger'] },
            xp: [['2999999', '0'], ['3749999', '0'], ['0', '0']],
            level: '20',
            result: '379998',
        },
    ];

    for (const [language, path] of [['pt-BR', './'], ['en', 'en/']]) {
        test(`${language}: each type of character converts to the same numbers`, async () => {
            const page = await openPage(site.browser, pageUrl(site, path));
            for (const { type, rows, xp, level, result } of conversions) {
                await page.click('#BtnLimpar');
                await page.click(`input[name="RG2Tipo"][value="${type}"]`);
                await page.focus('#CB2Cla1');
                for (const [index, name] of rows[language].entries()) {
                    await page.keyboard.type(name);
                    await page.keyboard.press('Enter');
                    await page.keyboard.type(xp[index][0]);
                    await page.keyboard.press('Enter');
                    await page.keyboard.press('End');
                    await page.keyboard.press('Backspace');
                    await page.keyboard.type(xp[index][1]);
                    await page.keyboard.press('Enter');
                }
                await page.click('#BtnConverter');
                assert.deepEqual([await value(page, 'Edt3Niv'), await value(page, 'Edt3Xp')], [level, result],
                    `type ${type}`);
            }
            assert.deepEqual(page.errors, []);
            await page.close();
        });

        test(`${language}: offline after a first visit, the page converts, and a page not kept leads back`, async () => {
            // A host of its own, which goes away: the network's end for the worker too, which the
            // page's offline mode leaves online.
            const host = await serveSite(repoPath('build-web/site'));
            const context = await site.browser.createBrowserContext();
            const page = await openPage(context, new URL(path, host.url).href);
            await page.evaluate(async () => {
                await navigator.serviceWorker.ready;
                if (!navigator.serviceWorker.controller) {
                    await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
                }
            });
            // The worker keeps the pictures the page shows as they come in.
            await page.waitForFunction(async () => {
                const shown = [...document.images].filter((image) => image.complete).map((image) => image.currentSrc);
                return shown.length === document.images.length
                    && (await Promise.all(shown.map((url) => caches.match(url)))).every(Boolean);
            }, { polling: 100, timeout: 10000 });
            await host.close();
            await page.setOfflineMode(true);
            await page.reload();
            await page.waitForSelector('html[data-pronto]', { timeout: 10000 });
            assert.equal(await page.$eval('html', (html) => html.lang), language);
            await page.click('#BtnConverter');
            await page.waitForSelector('#FrmAviso[open]');
            const pictures = await page.$$eval('img', (images) => images.filter((image) => image.id !== 'Image')
                .map((image) => [image.id, image.complete && image.naturalWidth > 0]));
            assert.deepEqual(pictures.filter(([, shown]) => !shown), [], 'every picture comes from the cache');
            // A page the worker did not keep: the offline page, in the language of its folder.
            await page.goto(new URL(`${path}nonesuch.html`, host.url).href);
            assert.equal(new URL(page.url()).pathname, `/${path.replace('./', '')}offline.html`);
            assert.equal(await page.$eval('html', (html) => html.lang), language);
            await page.click('a');
            await page.waitForSelector('html[data-pronto]', { timeout: 10000 });
            assert.equal(await page.$eval('html', (html) => html.lang), language);
            await context.close();
        });
    }
});
