// Lighthouse on pages of the built site, on a phone and on a desktop: accessibility, best practices
// and SEO must score 100 on each, with no audit of theirs failed or unable to run, and a failure
// lists those audits with the elements or files each one names. Performance depends on the
// machine's timing: the benchmark reports it. Each test file audits some pages, so that ctest runs
// them side by side.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { PRESETS, auditSite } from './lighthouse.mjs';
import { describeFailures, failingAudits } from './lighthouse_report.mjs';

const CATEGORIES = ['accessibility', 'best-practices', 'seo'];

// Tests for pages, a map from each page's name in the tests to its path in the site.
export function testPages(pages) {
    const results = {};

    before(async () => {
        for (const [name, page] of Object.entries(pages)) {
            results[name] = await auditSite(undefined, page, CATEGORIES);
        }
    });

    for (const name of Object.keys(pages)) {
        for (const preset of PRESETS) {
            describe(`Lighthouse, ${name}, ${preset}`, () => {
                for (const category of CATEGORIES) {
                    test(`${category} scores 100`, () => {
                        const lhr = results[name][preset];
                        const { score, title } = lhr.categories[category];
                        assert.ok(score === 1 && failingAudits(lhr, category).length === 0,
                            `${title} on ${name}, ${preset}: ${Math.round(score * 100)}; failing audits:\n`
                            + describeFailures(lhr, category));
                    });
                }
            });
        }
    }
}
