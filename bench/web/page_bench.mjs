// The web edition in headless Chromium, against its goals:
// - from navigation to ready for input, next to a bare page that loads one module and a minimal
//   .wasm, both from the same local server in the same run, alternating, each a first visit; with
//   the median time of each step on the way, where the time goes;
// - a Convert click to the result shown, within one frame;
// - the bytes a first visit at 1x transfers, compressed as the server sends them, the service
//   worker's copies included;
// - on the party page (grupo.html), a paste of 10,000 rows to the table shown, and that page's own
//   first visit;
// - Lighthouse's performance score, largest contentful paint and total blocking time on its phone
//   and desktop presets, with the audits that cost points.
// Usage: node bench/web/page_bench.mjs [RUNS]
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser } from '../../tests/web/browser.mjs';
import { PRESETS, auditSite, medianRun } from '../../tests/web/lighthouse.mjs';
import { failingAudits } from '../../tests/web/lighthouse_report.mjs';
import { repoPath } from '../../tests/web/paths.mjs';
import { serveSite } from '../../web/server/site_server.mjs';

const RUNS = Number(process.argv[2] ?? 31);

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;

// The time from navigation start to data-pronto on <html>, in a fresh profile context.
async function timeToReady(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 480, height: 440, deviceScaleFactor: 1 });
    await page.evaluateOnNewDocument(() => {
        // The attribute on <html> alone: a watch over the whole document would be called for
        // every element parsed, and cost the larger page more than the bare one.
        const watch = (html) => new MutationObserver((_, observer) => {
            if (html.hasAttribute('data-pronto')) {
                window.readyAt = performance.now();
                observer.disconnect();
            }
        }).observe(html, { attributeFilter: ['data-pronto'] });
        if (document.documentElement) {
            watch(document.documentElement);
            return;
        }
        // Before the parser has made <html>.
        new MutationObserver((_, observer) => {
            if (document.documentElement) {
                observer.disconnect();
                watch(document.documentElement);
            }
        }).observe(document, { childList: true });
    });
    await page.goto(url);
    await page.waitForFunction(() => window.readyAt !== undefined, { timeout: 20000 });
    const steps = await page.evaluate(() => {
        const [navigation] = performance.getEntriesByType('navigation');
        const found = {
            'page received': navigation.responseEnd,
            'page parsed': navigation.domInteractive,
            ready: window.readyAt,
        };
        const received = (pattern) => performance.getEntriesByType('resource')
            .find((entry) => pattern.test(new URL(entry.name).pathname))?.responseEnd;
        found['.wasm received'] = received(/\.wasm$/);
        found['module received'] = received(/\.m?js$/);
        for (const entry of performance.getEntriesByType('paint')) {
            found[entry.name] = entry.startTime;
        }
        for (const entry of performance.getEntriesByType('mark')) {
            found[entry.name] = entry.startTime;
        }
        return found;
    });
    await context.close();
    return steps;
}

// Each step's median over the visits, in the order they come.
function printSteps(label, visits) {
    const names = [...new Set(visits.flatMap(Object.keys))].filter((name) => name !== 'verolune:ready');
    const medians = names.map((name) => [name, median(visits.map((visit) => visit[name]).filter(Number.isFinite))])
        .sort((a, b) => a[1] - b[1]);
    console.log(`  ${label}: ${medians.map(([name, time]) => `${name} ${time.toFixed(0)}`).join(', ')}`);
}

async function startUp(browser, site, bare) {
    const visits = { site: [], bare: [] };
    await timeToReady(browser, site.url); // the browser's own first start-up is not the page's
    for (let run = 0; run < RUNS; ++run) {
        visits.bare.push(await timeToReady(browser, bare.url));
        visits.site.push(await timeToReady(browser, site.url));
    }
    const page = median(visits.site.map((visit) => visit.ready));
    const yardstick = median(visits.bare.map((visit) => visit.ready));
    console.log(`Start-up (navigation to ready, median of ${RUNS} first visits):`);
    console.log(`  Verolune page   ${ms(page)}`);
    console.log(`  bare page       ${ms(yardstick)}`);
    console.log(`  ratio           ${(page / yardstick).toFixed(2)}  (goal: at most 1.5)`);
    console.log('Steps from navigation, in ms (medians; verolune: marks are the page\'s own):');
    printSteps('Verolune page', visits.site);
    printSteps('bare page', visits.bare);
}

// Trusted clicks on Convert for a two-class character: the time from the click's event to the
// result in the field, and to the start of the next frame, when it is painted.
async function convertClick(browser, site) {
    const page = await browser.newPage();
    await page.setViewport({ width: 480, height: 440, deviceScaleFactor: 1 });
    await page.goto(site.url);
    await page.waitForSelector('html[data-pronto]');
    await page.click('input[name="RG2Tipo"][value="1"]');
    await page.select('#CB2Cla1', 'Guerreiro');
    await page.select('#CB2Cla2', 'Mago');
    await page.type('#Edt2Xp1', '12345');
    await page.type('#Edt2Xp2', '67890');
    const handled = [];
    const framed = [];
    for (let run = 0; run < 50; ++run) {
        await page.evaluate(() => {
            document.getElementById('Edt3Xp').value = '';
            window.clickTimes = new Promise((resolve) => {
                document.addEventListener('click', (event) => {
                    const shown = performance.now();
                    if (document.getElementById('Edt3Xp').value === '') {
                        throw new Error('no result after the click');
                    }
                    requestAnimationFrame(() => resolve([shown - event.timeStamp, performance.now() - event.timeStamp]));
                }, { once: true });
            });
        });
        await page.click('#BtnConverter');
        const [toResult, toFrame] = await page.evaluate(() => window.clickTimes);
        handled.push(toResult);
        framed.push(toFrame);
    }
    await page.close();
    console.log('Convert click (50 clicks, two classes):');
    console.log(`  click to result in the field   median ${ms(median(handled))}, worst ${ms(Math.max(...handled))}`);
    console.log(`  click to the next frame        median ${ms(median(framed))}, worst ${ms(Math.max(...framed))}` +
        '  (goal: within one frame, 16 ms)');
}

async function firstVisitTransfer(browser) {
    const site = await serveSite(repoPath('build-web/site'));
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 480, height: 440, deviceScaleFactor: 1 });
    await page.goto(site.url);
    await page.waitForSelector('html[data-pronto]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The worker keeps the pictures the page names once it is active; let it finish.
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const bytes = site.bytesSent();
    await context.close();
    await site.close();
    console.log(`First visit at 1x, service worker's copies included: ${(bytes / 1024).toFixed(1)} KB sent` +
        ' (compressed as sent, headers included; goal: at most 120 KB)');
}

// A paste of a 10,000-row party from a spreadsheet (tab-separated, two classes in one row of
// three) to the result in the page (the counts, the first page of the table) and the frame after
// it. The first paste is reported apart: the reader may still be loading when it comes.
async function partyPaste(browser, site) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
    await page.goto(new URL('grupo.html', site.url).href);
    await page.waitForSelector('html[data-pronto]');
    const rows = Array.from({ length: 10000 }, (_, row) => (row % 3 === 0
        ? `Personagem ${row}\tGuerreiro\t${row * 97}\t10\tMago\t${row * 31}\t0`
        : `Personagem ${row}\tClérigo\t${row * 53}\t5`));
    const party = `nome\tclasse\txp\tbônus\tclasse\txp\tbônus\n${rows.join('\n')}\n`;
    const times = [];
    for (let run = 0; run < 11; ++run) {
        times.push(await page.evaluate((text) => new Promise((resolve) => {
            const field = document.getElementById('colado');
            const last = document.documentElement.dataset.convertido;
            const start = performance.now();
            new MutationObserver((_, observer) => {
                if (document.documentElement.dataset.convertido !== last) {
                    observer.disconnect();
                    requestAnimationFrame(() => resolve(performance.now() - start));
                }
            }).observe(document.documentElement, { attributeFilter: ['data-convertido'] });
            // What a paste does to the field, then the event the page converts on.
            field.value = text;
            field.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste', bubbles: true }));
        }), party));
    }
    const summary = await page.$eval('#resumo', (element) => element.textContent);
    await context.close();
    console.log(`Party page, a paste of ${rows.length} rows to the table's first page shown and painted (11 pastes; ${summary}):`);
    console.log(`  first paste                            ${ms(times[0])}`);
    console.log(`  the next ten                           median ${ms(median(times.slice(1)))}, worst ` +
        `${ms(Math.max(...times.slice(1)))}  (goal: within 1 s)`);
}

async function partyFirstVisit(browser) {
    const site = await serveSite(repoPath('build-web/site'));
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(new URL('grupo.html', site.url).href);
    await page.waitForSelector('html[data-pronto]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const bytes = site.bytesSent();
    await context.close();
    await site.close();
    console.log(`Party page's first visit, the worker's copies of both pages included: ${(bytes / 1024).toFixed(1)} KB sent`);
}

const LIGHTHOUSE_RUNS = 5;
const LIGHTHOUSE_GOALS = {
    mobile: { performance: 'at least 98', lcp: 'at most 1.5 s' },
    desktop: { performance: '100' },
};

// Simulated throttling computes the slow network and processor from fast loads, but the time the
// main thread's tasks took still varies with the machine's load: Lighthouse's own answer is the
// median of five runs, the run nearest the median first paint and time to interactive.
async function lighthouseScores() {
    const runs = [];
    for (let run = 0; run < LIGHTHOUSE_RUNS; ++run) {
        runs.push(await auditSite(repoPath('build-web/site')));
    }
    console.log(`Lighthouse (simulated throttling, median of ${LIGHTHOUSE_RUNS} runs per preset):`);
    for (const preset of PRESETS) {
        const lhr = medianRun(runs.map((results) => results[preset]));
        const goals = LIGHTHOUSE_GOALS[preset] ?? {};
        const goal = (text) => (text ? ` (goal: ${text})` : '');
        const performance = Math.round(lhr.categories.performance.score * 100);
        const lcp = lhr.audits['largest-contentful-paint'].numericValue / 1000;
        const tbt = lhr.audits['total-blocking-time'].numericValue;
        console.log(`  ${preset.padEnd(8)} performance ${performance}${goal(goals.performance)},` +
            ` largest contentful paint ${lcp.toFixed(2)} s${goal(goals.lcp)}, total blocking time ${Math.round(tbt)} ms`);
        const audits = failingAudits(lhr, 'performance');
        for (const [label, ran] of [['below full marks', true], ['could not run', false]]) {
            const found = audits.filter((audit) => (audit.scoreDisplayMode !== 'error') === ran);
            if (found.length) {
                console.log(`           ${label}: ${found.map((audit) => audit.id).join(', ')}`);
            }
        }
    }
}

const bareRoot = await mkdtemp(path.join(tmpdir(), 'verolune-bare-'));
await cp(fileURLToPath(new URL('bare/', import.meta.url)), bareRoot, { recursive: true });
// The smallest valid module: the magic number and the version.
await writeFile(path.join(bareRoot, 'minimal.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));

const site = await serveSite(repoPath('build-web/site'));
const bare = await serveSite(bareRoot);
const browser = await launchBrowser();
try {
    await startUp(browser, site, bare);
    await convertClick(browser, site);
    await firstVisitTransfer(browser);
    await partyPaste(browser, site);
    await partyFirstVisit(browser);
} finally {
    await browser.close();
    await site.close();
    await bare.close();
    await rm(bareRoot, { recursive: true, force: true });
}
// In browsers of its own, once the one above is closed.
await lighthouseScores();
