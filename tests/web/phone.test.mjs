// The page on phones, in Chromium with touch emulated: the layout it gets there (phone.css) against
// what a finger and an eye need, and the window used by taps alone. The form's rules are the
// engine's and tested there; the desktop's layout is page_design's.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';

import { builtSiteInBrowser, openPage, paste, value } from './page_driver.mjs';
import { repoPath } from './paths.mjs';

const PHONES = [
    { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
];
const SMALLEST_TEXT = 16;
const SMALLEST_TARGET = 44;

const site = builtSiteInBrowser();

// The close knob shows only in an installed app, a display mode Chromium cannot emulate: it is
// checked as it shows there.
const showCloseKnob = (page) => page.$eval('#SBFechar', (knob) => { knob.style.display = 'block'; });

// What a root element shows: each visible text with its font size, each control a finger
// touches (a radio button's label, not the button) with its box, and each component's box as the
// screen shows it (cut by the groups that scroll), with whether it is artwork only.
function shownIn(page, rootSelector) {
    return page.$eval(rootSelector, (root) => {
        const visible = (element) => element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
        const box = (rect) => ({ left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom });
        const name = (element) => element.id || element.getAttribute('aria-label') || element.className
            || element.textContent.trim() || element.tagName;

        const texts = [];
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const element = node.parentElement;
            if (node.textContent.trim() === '' || !visible(element)) {
                continue;
            }
            const range = document.createRange();
            range.selectNodeContents(node);
            if (range.getBoundingClientRect().width > 0) {
                texts.push({ text: node.textContent.trim(), size: parseFloat(getComputedStyle(element).fontSize) });
            }
        }
        const fields = [...root.querySelectorAll('input:not([type]), select')].filter(visible)
            .map((field) => ({ text: field.id, size: parseFloat(getComputedStyle(field).fontSize) }));

        const targets = [...root.querySelectorAll('button, select, input:not([type="radio"]), label:has(> input)')]
            .filter(visible)
            .map((target) => ({ name: name(target), ...box(target.getBoundingClientRect()) }));

        // A component's box, cut by every ancestor that clips what overflows it.
        const shownBox = (element) => {
            const rect = box(element.getBoundingClientRect());
            for (let parent = element.parentElement; parent; parent = parent.parentElement) {
                const style = getComputedStyle(parent);
                if (style.overflowX !== 'visible' || style.overflowY !== 'visible') {
                    const clip = parent.getBoundingClientRect();
                    rect.left = Math.max(rect.left, clip.left);
                    rect.top = Math.max(rect.top, clip.top);
                    rect.right = Math.min(rect.right, clip.right);
                    rect.bottom = Math.min(rect.bottom, clip.bottom);
                }
            }
            return rect;
        };
        const components = [...root.querySelectorAll('[data-kind], [data-kind="RadioGroup"] > label')]
            .filter(visible)
            .map((component) => ({
                name: name(component),
                artwork: component.getAttribute('aria-hidden') === 'true',
                element: component,
                ...shownBox(component),
            }))
            .filter((component) => component.right > component.left && component.bottom > component.top);
        // Pairs that meet, a group and what it holds aside.
        const overlaps = [];
        const touchable = components.filter((component) => !component.artwork);
        for (const [index, a] of touchable.entries()) {
            for (const b of touchable.slice(index + 1)) {
                const nested = a.element.contains(b.element) || b.element.contains(a.element);
                const meet = a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5
                    && b.top < a.bottom - 0.5;
                if (meet && !nested) {
                    overlaps.push(`${a.name} and ${b.name}`);
                }
            }
        }
        return {
            texts: [...texts, ...fields],
            targets,
            components: components.map(({ element, ...rest }) => rest),
            overlaps,
            scrollWidth: document.scrollingElement.scrollWidth,
        };
    });
}

function assertReadable(shown) {
    const small = shown.texts.filter(({ size }) => size < SMALLEST_TEXT);
    assert.deepEqual(small, [], `texts under ${SMALLEST_TEXT} px`);
}

function assertTouchable(shown) {
    const small = shown.targets.filter(({ left, top, right, bottom }) =>
        right - left < SMALLEST_TARGET - 0.01 || bottom - top < SMALLEST_TARGET - 0.01);
    assert.deepEqual(small, [], `targets under ${SMALLEST_TARGET} x ${SMALLEST_TARGET} px`);
}

function assertOnScreen(boxes, viewport) {
    const outside = boxes.filter(({ left, top, right, bottom }) =>
        left < -0.5 || top < -0.5 || right > viewport.width + 0.5 || bottom > viewport.height + 0.5);
    assert.deepEqual(outside, [], 'outside the screen');
}

const centre = (page, selector) => page.$eval(selector, (element) => {
    const rect = element.getBoundingClientRect();
    return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
});

async function tap(page, selector) {
    const { x, y } = await centre(page, selector);
    await page.touchscreen.tap(x, y);
}

const focused = (page) => page.evaluate(() => document.activeElement.id);

// Text as a phone's keyboard sends it: characters, no key strokes.
async function enter(page, text) {
    for (const character of text) {
        await page.keyboard.sendCharacter(character);
    }
}

// The open box's name, as page.test.mjs reads it.
const openBox = (page) => page.evaluate(() => {
    const dialog = document.querySelector('dialog[open]');
    return dialog && (dialog.id || dialog.getAttribute('aria-label'));
});

for (const viewport of PHONES) {
    describe(`a phone of ${viewport.width} x ${viewport.height}`, () => {
        let page;
        before(async () => {
            page = await openPage(site.browser, site.server.url, viewport);
            await showCloseKnob(page);
        });
        after(async () => {
            await page?.close();
        });

        test(`every text is ${SMALLEST_TEXT} px or more, every target ${SMALLEST_TARGET} x ${SMALLEST_TARGET} px or more`,
            async () => {
                const shown = await shownIn(page, 'main');
                assert.ok(shown.texts.length > 0 && shown.targets.length > 0);
                assertReadable(shown);
                assertTouchable(shown);
            });

        test('the components are all on the screen, none over another; the page never scrolls sideways',
            async () => {
                const shown = await shownIn(page, 'main');
                assertOnScreen(shown.components, viewport);
                assert.deepEqual(shown.overlaps, []);
                assert.ok(shown.scrollWidth <= viewport.width, `the page is ${shown.scrollWidth} px wide`);
            });

        test('the result and the commands are on the screen without scrolling', async () => {
            const boxes = await page.$$eval('#GB3Edicao, #BtnConverter, #BtnLimpar, #BtnSobre, #SBAjuda',
                (elements) => elements.map((element) => element.getBoundingClientRect().toJSON()));
            assert.equal(boxes.length, 5);
            assertOnScreen(boxes, viewport);
        });

        test('each plaque is drawn under the button a tap on it reaches', async () => {
            for (const [plaque, button] of [['ImgConverter', 'BtnConverter'], ['ImgLimpar', 'BtnLimpar'],
                ['ImgSobre', 'BtnSobre']]) {
                const { x, y } = await centre(page, `#${plaque}`);
                const hit = await page.evaluate((left, top) => document.elementFromPoint(left, top)?.id, x, y);
                assert.equal(hit, button, `${plaque}'s centre`);
            }
        });
    });

    describe(`conversions by touch on a phone of ${viewport.width} x ${viewport.height}`, () => {
        const conversions = [
            { type: 'Simples', rows: [['Guerreiro', '12345', '15']], level: '4', xp: '7246' },
            { type: 'Dupla', rows: [['Guerreiro', '5000', '0'], ['Mago', '5000', '0']], level: '4', xp: '6750' },
            {
                type: 'Multi',
                rows: [['Guerreiro', '2999999', '0'], ['Mago', '3749999', '0'], ['Ranger', '0', '0']],
                level: '20',
                xp: '379998',
            },
        ];
        for (const { type, rows, level, xp } of conversions) {
            test(`${type}: rows filled by taps and the numeric keyboard, Enter walking the grid`, async () => {
                const page = await openPage(site.browser, site.server.url, viewport);
                await tap(page, `#RG2Tipo${type}`);
                for (const [index, [className, xpText, bonusText]] of rows.entries()) {
                    const row = index + 1;
                    await tap(page, `#CB2Cla${row}`);
                    await page.select(`#CB2Cla${row}`, className);
                    await tap(page, `#Edt2Xp${row}`);
                    assert.equal(await page.$eval(`#Edt2Xp${row}`, (field) => field.inputMode), 'numeric');
                    await enter(page, xpText);
                    await page.keyboard.press('Enter');
                    assert.equal(await focused(page), `Edt2Bo${row}`);
                    await page.$eval(`#Edt2Bo${row}`, (field) => field.select());
                    await enter(page, bonusText);
                    await page.keyboard.press('Enter');
                    if (row < rows.length) {
                        assert.equal(await focused(page), `CB2Cla${row + 1}`);
                    }
                    assert.equal(await value(page, `Edt2Xp${row}`), xpText);
                }
                await tap(page, '#BtnConverter');
                assert.equal(await openBox(page), null);
                assert.deepEqual([await value(page, 'Edt3Niv'), await value(page, 'Edt3Xp')], [level, xp]);
                assert.deepEqual(page.errors, []);
                await page.close();
            });
        }
    });

    describe(`the boxes on a phone of ${viewport.width} x ${viewport.height}`, () => {
        const boxes = [
            {
                name: 'the notice',
                open: async (page) => tap(page, '#BtnConverter'),
                box: 'FrmAviso',
                close: '#SBOk',
            },
            {
                name: 'the level-20 box',
                open: async (page) => {
                    await page.select('#CB2Cla1', 'Guerreiro');
                    await paste(page, '#Edt2Xp1', '3000000');
                    await tap(page, '#BtnConverter');
                },
                box: 'Information',
                close: 'dialog[open] .ok',
            },
            {
                name: 'the error report',
                open: async (page) => {
                    await page.select('#CB2Cla1', 'Mago');
                    await paste(page, '#Edt2Xp1', '12a');
                    await tap(page, '#BtnConverter');
                },
                box: 'Verolune',
                close: 'dialog[open] .ok',
            },
            {
                name: 'the about window',
                open: async (page) => tap(page, '#BtnSobre'),
                box: 'FrmSobre',
                close: '#FrmSobre .close',
            },
        ];
        for (const { name, open, box, close } of boxes) {
            test(`${name} fits the screen, reads at ${SMALLEST_TEXT} px and closes by a tap`, async () => {
                const page = await openPage(site.browser, site.server.url, viewport);
                await open(page);
                assert.equal(await openBox(page), box);
                await page.waitForFunction(
                    () => [...document.querySelectorAll('dialog[open] img')].every((image) => image.complete));
                const shown = await shownIn(page, 'dialog[open]');
                const frame = await page.$eval('dialog[open]', (dialog) => dialog.getBoundingClientRect().toJSON());
                assertOnScreen([frame, ...shown.components], viewport);
                assertReadable(shown);
                assertTouchable(shown);
                await tap(page, close);
                await page.waitForFunction(() => !document.querySelector('dialog[open]'));
                assert.deepEqual(page.errors, []);
                await page.close();
            });
        }

        test('the help pages fit the screen\'s width', async () => {
            const page = await site.browser.newPage();
            await page.setViewport(viewport);
            for (const help of readdirSync(repoPath('help'), { recursive: true }).filter((name) => name.endsWith('.html'))) {
                await page.goto(new URL(`help/${help}`, site.server.url).href);
                const width = await page.evaluate(() => document.scrollingElement.scrollWidth);
                assert.ok(width <= viewport.width, `${help}: ${width} px wide`);
                const body = await page.$eval('body', (element) => parseFloat(getComputedStyle(element).fontSize));
                assert.ok(body >= SMALLEST_TEXT, `${help}: text of ${body} px`);
            }
            await page.close();
        });
    });
}
