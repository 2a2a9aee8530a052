// The page in headless Chromium against the main window's design, as the engine's node build
// gives it: each component where the design puts it, with its texts, hint, state, tab order and
// limit; and the table of pasted texts that every face's fields are held to.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { builtSiteInBrowser, openPage, paste, value } from './page_driver.mjs';
import { repoPath } from './paths.mjs';

const require = createRequire(import.meta.url);
const design = require(repoPath('build-web/node/verolune-engine.cjs'))().mainWindow();
const designOf = new Map(design.components.map((component) => [component.name, component]));

const site = builtSiteInBrowser();

// A component's rectangle in the window: the design places it in its parent's.
function rectInWindow(component) {
    const rect = { ...component.rect };
    for (let parent = designOf.get(component.parent); parent; parent = designOf.get(parent.parent)) {
        rect.left += parent.rect.left;
        rect.top += parent.rect.top;
    }
    return rect;
}

// What the page shows of each component, its box relative to the window.
function shownComponents(page) {
    return page.evaluate((windowName, names) => {
        const frame = document.getElementById(windowName).getBoundingClientRect();
        const shown = (name) => {
            const element = document.getElementById(name);
            // The close knob shows only in an installed app, a display mode Chromium cannot
            // emulate: it is measured as it shows there.
            if (getComputedStyle(element).display === 'none') {
                element.style.display = 'block';
            }
            const box = element.getBoundingClientRect();
            let text = element.textContent;
            if (element instanceof HTMLInputElement) {
                text = element.value;
            } else if (element instanceof HTMLFieldSetElement) {
                text = element.querySelector(':scope > legend').textContent;
            } else if (element instanceof HTMLSelectElement) {
                text = ''; // its items are the model's
            }
            const items = [...element.querySelectorAll(':scope > label > input[type="radio"]')];
            return {
                name,
                rect: { left: box.left - frame.left, top: box.top - frame.top, width: box.width, height: box.height },
                text,
                hint: element.title,
                enabled: 'disabled' in element ? !element.disabled : !element.classList.contains('disabled'),
                readOnly: element.readOnly ?? false,
                spokenName: element.getAttribute('aria-label') ?? '',
                description: element.getAttribute('aria-description') ?? element.title,
                hidden: element.getAttribute('aria-hidden') === 'true',
                items: items.map((item) => item.parentElement.textContent.trim()),
                itemIndex: items.findIndex((item) => item.checked),
            };
        };
        return { window: { width: frame.width, height: frame.height }, components: names.map(shown) };
    }, design.name, design.components.map((component) => component.name));
}

function assertWithinAPixel(got, expected, message) {
    for (const side of Object.keys(expected)) {
        assert.ok(Math.abs(got[side] - expected[side]) <= 1,
            `${message}: ${side} ${got[side]}, designed ${expected[side]}`);
    }
}

describe('the main window as designed', () => {
    for (const scripts of [false, true]) {
        const when = scripts ? 'once the form is ready' : 'as the build wrote it, before any script runs';
        test(`${when}: every component has its designed box, texts, hint and state`, async () => {
            const page = await site.browser.newPage();
            await page.setViewport({ width: 480, height: 440, deviceScaleFactor: 1 });
            await page.setJavaScriptEnabled(scripts);
            await page.goto(site.server.url);
            if (scripts) {
                await page.waitForSelector('html[data-pronto]', { timeout: 10000 });
            }
            const shown = await shownComponents(page);
            assert.deepEqual(shown.window, { width: design.width, height: design.height });
            for (const [index, component] of design.components.entries()) {
                const got = shown.components[index];
                // A label that sizes itself to its text is as wide as it, never narrower than
                // designed: the page's font is not the one the design was measured in.
                const designedRect = rectInWindow(component);
                if (component.autoSize) {
                    assert.ok(got.rect.width >= designedRect.width - 1, `${component.name}: narrower than designed`);
                    designedRect.width = got.rect.width;
                }
                assertWithinAPixel(got.rect, designedRect, component.name);
                const designed = {
                    text: ['Image', 'ComboBox'].includes(component.kind) ? '' : component.text,
                    hint: component.hint,
                    enabled: component.enabled,
                    readOnly: component.readOnly,
                    spokenName: component.accessible.name,
                    description: component.accessible.description || component.hint,
                    hidden: component.accessible.hidden,
                    items: component.items,
                    itemIndex: component.items.length ? component.itemIndex : -1,
                };
                const { rect, name, ...rest } = got;
                assert.deepEqual(rest, designed, component.name);
            }
            await page.close();
        });
    }

    // The components that take the focus, group boxes opened, each level in the design's order.
    function tabChain(parent = '') {
        return design.components
            .filter((component) => component.parent === parent && component.tabStop)
            .flatMap((component) => (component.kind === 'GroupBox' ? tabChain(component.name) : [component.name]));
    }

    test('Tab walks the components in the designed order, every row in use, and no others', async () => {
        const page = await openPage(site.browser, site.server.url);
        await page.click('input[name="RG2Tipo"][value="2"]');
        // From the window's artwork, which comes before every component that takes the focus.
        const frame = await page.$eval(`#${design.name}`, (main) => main.getBoundingClientRect().toJSON());
        await page.mouse.click(frame.x + 2, frame.y + 2);
        const walked = [];
        for (let step = 0; step < tabChain().length; ++step) {
            await page.keyboard.press('Tab');
            walked.push(await page.evaluate(() => document.activeElement.id || document.activeElement.name));
        }
        assert.deepEqual(walked, tabChain());
        await page.close();
    });

    test('each number field keeps as many digits as the design allows, and no more', async () => {
        const page = await openPage(site.browser, site.server.url);
        await page.click('input[name="RG2Tipo"][value="2"]');
        const fields = design.components.filter((component) => component.kind === 'Edit' && !component.readOnly);
        assert.ok(fields.length > 0);
        for (const { name, maxLength } of fields) {
            await page.focus(`#${name}`);
            await page.$eval(`#${name}`, (field) => field.select());
            await page.keyboard.press('Backspace');
            await page.keyboard.type('9'.repeat(maxLength + 1));
            assert.equal(await value(page, name), '9'.repeat(maxLength), name);
        }
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});

// tests/support/pasted_texts.tsv: name, field (xp or bonus), pasted text, kept text; \u{HEX} is a
// code point and \\ a backslash.
function pastedTexts() {
    const decode = (text) =>
        text.replace(/\\u\{([0-9A-Fa-f]{1,6})\}|\\\\/g, (escape, hex) => (hex ? String.fromCodePoint(parseInt(hex, 16)) : '\\'));
    return readFileSync(repoPath('tests/support/pasted_texts.tsv'), 'utf8')
        .split('\n')
        .filter((line) => line !== '' && !line.startsWith('#'))
        .map((line) => {
            const [name, field, pasted, kept] = line.split('\t');
            return { name, field, pasted: decode(pasted), kept: decode(kept) };
        });
}

describe('texts pasted into an empty field, as every face keeps them', () => {
    const FIELD = { xp: 'Edt2Xp1', bonus: 'Edt2Bo1' };
    let page;
    before(async () => {
        page = await openPage(site.browser, site.server.url);
    });
    after(async () => {
        await page?.close();
    });

    for (const { name, field, pasted, kept } of pastedTexts()) {
        test(name, async () => {
            const id = FIELD[field];
            await page.focus(`#${id}`);
            await page.$eval(`#${id}`, (element) => element.select());
            await page.keyboard.press('Backspace');
            assert.equal(await value(page, id), '');
            await paste(page, `#${id}`, pasted);
            assert.equal(await value(page, id), kept);
            assert.deepEqual(page.errors, []);
        });
    }
});
