// Lighthouse against the built site, served as a host would serve it, under two presets:
// - mobile, Lighthouse's default: a simulated mid-range phone on slow 4G, throttling simulated;
// - desktop, Lighthouse's own desktop configuration.
// Each preset runs in a browser of its own (Debian's Chromium, as launchBrowser starts it) with a
// fresh profile, so neither finds the other's cache or service worker.
// Lighthouse 12.2's trace reader predates the frame events of Debian's current Chromium: a few
// performance diagnostics (the LCP element, layout shifts, render-blocking resources) report that
// they could not run. The scores and the metrics do not come from them.
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

import { launchBrowser } from './browser.mjs';
import { repoPath } from './paths.mjs';
import { serveSite } from '../../web/server/site_server.mjs';

// Lighthouse's pick among runs of one preset: the run nearest the median first contentful paint
// and time to interactive.
export { computeMedianRun as medianRun } from 'lighthouse/core/lib/median-run.js';

const CONFIGS = { mobile: undefined, desktop: desktopConfig };
export const PRESETS = Object.keys(CONFIGS);

const FLAGS = {
    logLevel: 'error',
    // The picture of the whole page is for the HTML report, which nobody reads here.
    disableFullPageScreenshot: true,
};

// Lighthouse's result (its "lhr") for url under one preset, in the given categories (all when
// none are given: performance, the dearest, only where it is read).
export async function runLighthouse(url, preset, categories) {
    if (!(preset in CONFIGS)) {
        throw new Error(`unknown Lighthouse preset ${preset}`);
    }
    const browser = await launchBrowser();
    try {
        const page = await browser.newPage();
        const flags = categories ? { ...FLAGS, onlyCategories: categories } : FLAGS;
        const { lhr } = await lighthouse(url, flags, CONFIGS[preset], page);
        if (lhr.runtimeError) {
            throw new Error(`Lighthouse (${preset}): ${lhr.runtimeError.message}`);
        }
        return lhr;
    } finally {
        await browser.close();
    }
}

// The results of every preset, by name, for a page of the site built in root (its Portuguese page
// by default, 'en/' for the English one), one preset after the other, in categories as
// runLighthouse takes them.
export async function auditSite(root = repoPath('build-web/site'), page = '', categories) {
    const server = await serveSite(root);
    try {
        const results = {};
        for (const preset of PRESETS) {
            results[preset] = await runLighthouse(new URL(page, server.url).href, preset, categories);
        }
        return results;
    } finally {
        await server.close();
    }
}
