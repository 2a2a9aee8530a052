// Lighthouse on the built site's pages, on a phone and on a desktop: accessibility, best practices and SEO
// must score 100 on both, with no audit of theirs failed or unable to run, and a failure lists
// those audits with the elements or files each one names. Performance depends on the machine's
// timing: the benchmark reports it.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { PRESETS, auditSite } from './lighthouse.mjs';
import { describeFailures, failingAudits } from './lighthouse_report.mjs';

const CATEGORIES = ['accessibility', 'best-practices', 'seo'];

// The main page, and the party page beside it.
const PAGES = { 'the main page': '', 'the party page': 'grupo.html' };
const results = {};

before(async () => {
    for (const [name, page] of Object.entries(PAGES)) {
        results[name] = await auditSite(undefined, page);
    }
});

for (const name of Object.keys(PAGES)) {
    for (const preset of PRESETS) {
        describe(`Lighthouse, ${name}, ${preset}`, () => {
            for (const category of CATEGORIES) {
                test(`${category} scores 100`, () => {
                    const lhr = results[name][preset];
                    const { score, title } = lhr.categories[category];
                    assert.ok(score === 1 && failingAudits(lhr, category).length === 0,
                        `${title} of ${name} on ${preset}: ${Math.round(score * 100)}; failing audits:\n${describeFailures(lhr, category)}`);
                });
            }
        });
    }
}
