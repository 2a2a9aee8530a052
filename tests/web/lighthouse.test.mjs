// Lighthouse on the built site's pages (the main page in each language, the party page), on a phone and on a desktop: accessibility,
// best practices and SEO must score 100 on each, with no audit of theirs failed or unable to run,
// and a failure lists those audits with the elements or files each one names. Performance depends
// on the machine's timing: the benchmark reports it.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { PRESETS, auditSite } from './lighthouse.mjs';
import { describeFailures, failingAudits } from './lighthouse_report.mjs';

const CATEGORIES = ['accessibility', 'best-practices', 'seo'];

// Each language's main page, Portuguese at the root (the browser's language pt-BR, so it stays
// there) and English in en/, and the party page beside each.
const PAGES = { 'pt-BR': '', en: 'en/', 'the party page': 'grupo.html', 'the English party page': 'en/grupo.html' };
const results = {};

before(async () => {
    for (const [language, page] of Object.entries(PAGES)) {
        results[language] = await auditSite(undefined, page);
    }
});

for (const language of Object.keys(PAGES)) {
    for (const preset of PRESETS) {
        describe(`Lighthouse, ${language}, ${preset}`, () => {
            for (const category of CATEGORIES) {
                test(`${category} scores 100`, () => {
                    const lhr = results[language][preset];
                    const { score, title } = lhr.categories[category];
                    assert.ok(score === 1 && failingAudits(lhr, category).length === 0,
                        `${title} on ${language}, ${preset}: ${Math.round(score * 100)}; failing audits:\n`
                        + describeFailures(lhr, category));
                });
            }
        });
    }
}
