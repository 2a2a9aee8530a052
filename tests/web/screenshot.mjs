// Pictures of the page at 1x, at 2x and on a 360-pixel-wide phone, for a look by eye:
// node tests/web/screenshot.mjs OUTPUT_DIRECTORY
import { launchBrowser } from './browser.mjs';
import { repoPath } from './paths.mjs';
import { serveSite } from './site_server.mjs';

const output = process.argv[2] ?? '.';
const server = await serveSite(repoPath('build-web/site'));
const browser = await launchBrowser();
try {
    for (const [name, viewport] of [
        ['web-1x', { width: 480, height: 440, deviceScaleFactor: 1 }],
        ['web-2x', { width: 480, height: 440, deviceScaleFactor: 2 }],
        ['web-360', { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
    ]) {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.goto(server.url, { waitUntil: 'load' });
        await page.waitForSelector('html[data-pronto]', { timeout: 10000 }).catch(() => {});
        await page.screenshot({ path: `${output}/${name}.png` });
        await page.close();
    }
} finally {
    await browser.close();
    await server.close();
}
