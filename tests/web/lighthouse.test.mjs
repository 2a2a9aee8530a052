// Lighthouse on the built site, on a phone and on a desktop: accessibility, best practices and SEO
// must score 100 on both, with no audit of theirs failed or unable to run, and a failure lists
// those audits with the elements or files each one names. Performance depends on the machine's
// timing: the benchmark reports it.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { PRESETS, auditSite } from './lighthouse.mjs';
import { describeFailures, failingAudits } from './lighthouse_report.mjs';

const CATEGORIES = ['accessibility', 'best-practices', 'seo'];

let results;

before(async () => {
    results = await auditSite();
});

for (const preset of PRESETS) {
    describe(`Lighthouse, ${preset}`, () => {
        for (const category of CATEGORIES) {
            test(`${category} scores 100`, () => {
                const lhr = results[preset];
                const { score, title } = lhr.categories[category];
                assert.ok(score === 1 && failingAudits(lhr, category).length === 0,
                    `${title} on ${preset}: ${Math.round(score * 100)}; failing audits:\n${describeFailures(lhr, category)}`);
            });
        }
    });
}
