// Pictures of the page at 1x, at 2x and in the phone's layout on two phones, of each box it opens at
// 1x, of the about window on a phone, and of the party page, for a look by eye or a comparison with
// another build of the site:
// node tests/web/screenshot.mjs OUTPUT_DIRECTORY [SITE_DIRECTORY]
import { launchBrowser } from './browser.mjs';
import { paste } from './page_driver.mjs';
import { repoPath } from './paths.mjs';
import { serveSite } from '../../web/server/site_server.mjs';

const output = process.argv[2] ?? '.';
const server = await serveSite(process.argv[3] ?? repoPath('build-web/site'));
const browser = await launchBrowser();

const PHONE_360 = { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function open(viewport) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('html[data-pronto]', { timeout: 10000 }).catch(() => {});
    return page;
}

// The open box, once its pictures are in.
async function shootBox(page, name) {
    await page.waitForSelector('dialog[open]');
    await page.waitForFunction(() => [...document.querySelectorAll('dialog[open] img')].every((image) => image.complete));
    await page.screenshot({ path: `${output}/${name}.png` });
}

async function closeBox(page) {
    await page.$eval('dialog[open]', (dialog) => dialog.close());
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
}

try {
    for (const [name, viewport] of [
        ['web-1x', { width: 480, height: 440, deviceScaleFactor: 1 }],
        ['web-2x', { width: 480, height: 440, deviceScaleFactor: 2 }],
        ['web-360', PHONE_360],
        ['web-412', { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
    ]) {
        const page = await open(viewport);
        await page.waitForFunction(() => [...document.images].every((image) => image.complete));
        await page.screenshot({ path: `${output}/${name}.png` });
        await page.close();
    }

    const phone = await open(PHONE_360);
    await phone.tap('#BtnSobre');
    await shootBox(phone, 'about-360');
    await phone.close();

    // Tall enough for the about window.
    const page = await open({ width: 640, height: 560, deviceScaleFactor: 1 });
    await page.click('#BtnConverter');
    await shootBox(page, 'notice-1x');
    await closeBox(page);
    await page.click('#BtnSobre');
    await shootBox(page, 'about-1x');
    await closeBox(page);
    await page.select('#CB2Cla1', 'Guerreiro');
    await paste(page, '#Edt2Xp1', '3000000');
    await page.click('#BtnConverter');
    await shootBox(page, 'information-1x');
    await closeBox(page);
    await paste(page, '#Edt2Xp1', '12a');
    await page.click('#BtnConverter');
    await shootBox(page, 'error-1x');
    await closeBox(page);
    await page.close();

    // The party page with a small party converted, one row in error and one at level 20.
    const party = await browser.newPage();
    await party.setViewport({ width: 800, height: 1000, deviceScaleFactor: 1 });
    await party.goto(new URL('grupo.html', server.url).href);
    await party.waitForSelector('html[data-pronto]', { timeout: 10000 });
    await paste(party, '#colado', ['nome\tclasse\txp\tbônus\tclasse\txp\tbônus',
        'Aldric\tGuerreiro\t5000\t0', 'Lira\tGuerreiro\t5000\t0\tMago\t5000\t10',
        'Torvin\tClérigo\t12000\t5\tLadrão\t9000\t0', 'Brom\tGuerreiro\t3500000\t0',
        'Nix\tFeiticeiro\t2000\t0'].join('\n'));
    await party.waitForSelector('html[data-convertido]');
    await party.screenshot({ path: `${output}/party-page.png`, fullPage: true });
    await party.close();
} finally {
    await browser.close();
    await server.close();
}
