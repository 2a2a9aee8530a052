// Every text of every window fits its box, in both languages, on screens of pixel ratio 1 and 2:
// each label, caption and button text measured in Chromium against the box its design gives it.
// The windows keep their designed size in every language: a text that does not fit wants a better
// translation (design/translations/), not a bigger box.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { builtSiteInBrowser, openPage } from './page_driver.mjs';

const site = builtSiteInBrowser();

// The texts of a window that spill out of their boxes: past either side, or, for a text that wraps,
// below its box. A group's caption stands in the group's box, a title bar's text left of its close
// box. A label that sizes itself to its text (data-autosize) has the room up to the next component
// on its right, or its parent's edge.
const overflowing = (page, windowSelector) => page.$eval(windowSelector, (window) => {
    const found = [];
    const selector = '[data-kind="Label"], [data-kind="SpeedButton"], [data-kind] > legend,'
        + ' [data-kind="RadioGroup"] > label, .caption > span, .message-box > .caption, button.ok, button.close';
    const overlapsVertically = (a, b) => a.top < b.bottom && b.top < a.bottom;
    for (const element of window.querySelectorAll(selector)) {
        if (!element.checkVisibility()) {
            continue;
        }
        const range = document.createRange();
        range.selectNodeContents(element);
        const text = range.getBoundingClientRect();
        if (text.width === 0) {
            continue;
        }
        const box = (element.tagName === 'LEGEND' ? element.parentElement : element).getBoundingClientRect();
        let right = box.right;
        const close = element.matches('.caption > span') && element.parentElement.querySelector('.close');
        if (close) {
            right = close.getBoundingClientRect().left;
        }
        if (element.matches('[data-autosize]')) {
            right = Math.min(right, element.parentElement.getBoundingClientRect().right);
            for (const sibling of element.parentElement.querySelectorAll(':scope > [data-kind], :scope > picture > img')) {
                const other = sibling.getBoundingClientRect();
                if (sibling !== element && other.left > box.left && overlapsVertically(box, other)) {
                    right = Math.min(right, other.left);
                }
            }
        }
        const wraps = element.matches('[data-wrap]');
        const tolerance = 0.5;
        if (text.left < box.left - tolerance || text.right > right + tolerance
            || (wraps && text.bottom > box.bottom + tolerance)) {
            found.push(`${element.id || element.parentElement.id || element.className} "${element.textContent.trim()}": `
                + `text ${Math.round(text.left)}..${Math.round(text.right)} x ${Math.round(text.bottom)}, `
                + `room ${Math.round(box.left)}..${Math.round(right)} x ${Math.round(box.bottom)}`);
        }
    }
    return found;
});

// Each window in turn: the main one, then each box shown over it (the standard boxes with their
// longest texts, which they are sized to).
const WINDOWS = ['main', '#FrmAviso', '#FrmSobre', 'dialog[data-box="information"]', 'dialog[data-box="error"]'];

for (const [language, path] of [['pt-BR', './'], ['en', 'en/']]) {
    describe(`${language}: the windows' texts fit their boxes`, () => {
        for (const deviceScaleFactor of [1, 2]) {
            test(`at ${deviceScaleFactor}x`, async () => {
                const page = await openPage(site.browser, new URL(path, site.server.url).href,
                    { width: 480, height: 440, deviceScaleFactor });
                const found = [];
                for (const window of WINDOWS) {
                    if (window !== 'main') {
                        await page.$eval(window, (dialog) => dialog.showModal());
                    }
                    found.push(...(await overflowing(page, window)).map((text) => `${window}: ${text}`));
                    if (window !== 'main') {
                        await page.$eval(window, (dialog) => dialog.close());
                    }
                }
                assert.deepEqual(found, []);
                await page.close();
            });
        }
    });
}
