// The page as the browser tests drive it: opened fresh and ready for input, read, and pasted into.
// A page error fails the test that caused it, through page.errors.
import { after, before } from 'node:test';

import { launchBrowser } from './browser.mjs';
import { repoPath } from './paths.mjs';
import { serveSite } from '../../web/server/site_server.mjs';

// The built site on a local server, and a browser with those languages (see launchBrowser), for a
// test file: started before its tests and closed after them. The tests read site.server and
// site.browser.
export function builtSiteInBrowser(languages = 'pt-BR') {
    const site = {};
    before(async () => {
        site.server = await serveSite(repoPath('build-web/site'));
        site.browser = await launchBrowser({ languages });
    });
    after(async () => {
        await site.browser?.close();
        await site.server?.close();
    });
    return site;
}

export async function openPage(context, url, viewport = { width: 480, height: 440 }) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.errors = errors;
    await page.setViewport(viewport);
    await page.goto(url);
    await page.waitForSelector('html[data-pronto]', { timeout: 10000 });
    return page;
}

export const value = (page, id) => page.$eval(`#${id}`, (element) => element.value);

// A paste as the clipboard brings it: Shift+Insert with text on the clipboard, over the field's
// whole text.
export async function paste(page, selector, text) {
    await page.browserContext().overridePermissions(new URL(page.url()).origin,
        ['clipboard-read', 'clipboard-sanitized-write']);
    await page.evaluate((clip) => navigator.clipboard.writeText(clip), text);
    await page.focus(selector);
    await page.$eval(selector, (field) => field.select());
    await page.keyboard.down('Shift');
    await page.keyboard.press('Insert', { commands: ['paste'] });
    await page.keyboard.up('Shift');
}
