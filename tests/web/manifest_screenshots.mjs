// The manifest's screenshots, which a browser shows in its install dialog: the page on a wide screen
// and on a phone, taken from the built site into OUTPUT_DIRECTORY (web/page/screenshots, where the
// build takes them from; `make web-screenshots`). Their sizes are the manifest's.
// Usage: node tests/web/manifest_screenshots.mjs OUTPUT_DIRECTORY
import path from 'node:path';

import { launchBrowser } from './browser.mjs';
import { openPage } from './page_driver.mjs';
import { repoPath } from './paths.mjs';
import { serveSite } from '../../web/server/site_server.mjs';

const SHOTS = [
    ['wide', { width: 640, height: 400, deviceScaleFactor: 2 }],
    ['narrow', { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
];

const output = process.argv[2];
if (!output) {
    console.error('usage: manifest_screenshots.mjs OUTPUT_DIRECTORY');
    process.exit(2);
}
const server = await serveSite(repoPath('build-web/site'));
const browser = await launchBrowser();
try {
    for (const [name, viewport] of SHOTS) {
        const page = await openPage(browser, server.url, viewport);
        await page.waitForFunction(() => [...document.images].every((image) => image.complete));
        await page.screenshot({ path: path.join(output, `${name}.webp`), type: 'webp', quality: 80 });
        await page.close();
    }
} finally {
    await browser.close();
    await server.close();
}
