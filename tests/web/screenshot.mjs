// Pictures of the page at 1x, at 2x and in the phone's layout on two phones, of each box it opens at
// 1x, and of the about window on a phone, in Portuguese and in English (NAME-en.png), and of the
// party page, for a look by eye or a comparison with another build of the site:
// node tests/web/screenshot.mjs OUTPUT_DIRECTORY [SITE_DIRECTORY]
import { launchBrowser } from './browser.mjs';
import { paste } from './page_driver.mjs';
import { repoPath } from './paths.mjs';
import { serveSite } from '../../web/server/site_server.mjs';

const output = process.argv[2] ?? '.';
const server = await serveSite(process.argv[3] ?? repoPath('build-web/site'));
const browser = await launchBrowser();

const PHONE_360 = { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The page of a language: its folder in the site.
async function open(viewport, folder) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(new URL(folder, server.url).href, { waitUntil: 'load' });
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

async function shootLanguage(folder, suffix) {
    for (const [name, viewport] of [
        ['web-1x', { width: 480, height: 440, deviceScaleFactor: 1 }],
        ['web-2x', { width: 480, height: 440, deviceScaleFactor: 2 }],
        ['web-360', PHONE_360],
        ['web-412', { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
    ]) {
        const page = await open(viewport, folder);
        await page.waitForFunction(() => [...document.images].every((image) => image.complete));
        await page.screenshot({ path: `${output}/${name}${suffix}.png` });
        await page.close();
    }

    const phone = await open(PHONE_360, folder);
    await phone.tap('#BtnSobre');
    await shootBox(phone, `about-360${suffix}`);
    await phone.close();

    // Tall enough for the about window.
    const page = await open({ width: 640, height: 560, deviceScaleFactor: 1 }, folder);
    await page.click('#BtnConverter');
    await shootBox(page, `notice-1x${suffix}`);
    await closeBox(page);
    await page.click('#BtnSobre');
    await shootBox(page, `about-1x${suffix}`);
    await closeBox(page);
    // The fighter, fourth in the list in every language.
    await page.$eval('#CB2Cla1', (list) => {
        list.selectedIndex = 3;
        list.dispatchEvent(new Event('change'));
    });
    await paste(page, '#Edt2Xp1', '3000000');
    await page.click('#BtnConverter');
    await shootBox(page, `information-1x${suffix}`);
    await closeBox(page);
    await paste(page, '#Edt2Xp1', '12a');
    await page.click('#BtnConverter');
    await shootBox(page, `error-1x${suffix}`);
    await closeBox(page);
    await page.close();
}

try {
    await shootLanguage('', '');
    await shootLanguage('en/', '-en');

    // The party page in each language, on a desktop and on a phone, with a small party converted:
    // one row in error and one at level 20.
    const parties = {
        '': ['nome\tclasse\txp\tbônus\tclasse\txp\tbônus', 'Aldric\tGuerreiro\t5000\t0',
            'Lira\tGuerreiro\t5000\t0\tMago\t5000\t10', 'Torvin\tClérigo\t12000\t5\tLadrão\t9000\t0',
            'Brom\tGuerreiro\t3500000\t0', 'Nix\tFeiticeiro\t2000\t0'],
        'en/': ['name\tclass\txp\tbonus\tclass\txp\tbonus', 'Aldric\tFighter\t5000\t0',
            'Lira\tFighter\t5000\t0\tMage\t5000\t10', 'Torvin\tCleric\t12000\t5\tThief\t9000\t0',
            'Brom\tFighter\t3500000\t0', 'Nix\tSorcerer\t2000\t0'],
    };
    for (const [folder, rows] of Object.entries(parties)) {
        const suffix = folder ? '-en' : '';
        for (const [viewport, name] of [[{ width: 800, height: 1000, deviceScaleFactor: 1 }, 'party-page'],
            [PHONE_360, 'party-page-phone']]) {
            const party = await open(viewport, `${folder}grupo.html`);
            await paste(party, '#colado', rows.join('\n'));
            await party.waitForSelector('html[data-convertido]');
            await party.screenshot({ path: `${output}/${name}${suffix}.png`, fullPage: true });
            await party.close();
        }
    }
} finally {
    await browser.close();
    await server.close();
}
