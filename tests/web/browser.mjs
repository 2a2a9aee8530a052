// Debian's Chromium, headless, driven through puppeteer-core: nothing is downloaded, each run
// starts from a fresh profile that is removed afterwards. Its languages are the ones given
// (navigator.languages and Accept-Language): Portuguese unless a test asks for others, as headless
// Chromium's own are en-US's, which the site answers in English.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

export async function launchBrowser({ languages = 'pt-BR' } = {}) {
    const profile = await mkdtemp(path.join(tmpdir(), 'verolune-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: CHROMIUM,
        headless: true,
        userDataDir: profile,
        args: [
            '--no-sandbox', // Chromium refuses its sandbox as root, as on CI machines
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--font-render-hinting=none',
            `--accept-lang=${languages}`,
            // Each new window loads the browser's own address-bar popup, a web page of its own
            // with dozens of modules, while the page under test starts: on a small machine it
            // takes a share of the processor that neither page asked for.
            '--disable-features=WebUIOmniboxPopup,WebUIOmniboxFullPopup,WebUIOmniboxAimPopup',
        ],
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        await rm(profile, { recursive: true, force: true });
    };
    return browser;
}
