// The Lighthouse test is only as good as what it counts as failed and what it prints: an audit
// that could not run must count, as its category's score leaves it out; and the lines must name
// the elements and the site's files, whatever port the server had.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { describeAudit, failingAudits } from './lighthouse_report.mjs';

const audit = (id, score, scoreDisplayMode, extra = {}) => ({ id, title: id, score, scoreDisplayMode, ...extra });

describe('failing audits of a category', () => {
    const cases = [
        ['a passed audit', audit('passed', 1, 'binary'), false],
        ['a failed audit', audit('failed', 0, 'binary'), true],
        ['a metric short of full marks', audit('metric', 0.83, 'numeric'), true],
        ['an audit that could not run', audit('broken', null, 'error', { errorMessage: 'gatherer failed' }), true],
        ['an audit that does not apply', audit('absent', null, 'notApplicable'), false],
        ['a check left to a person', audit('manual', null, 'manual'), false],
    ];
    for (const [name, entry, fails] of cases) {
        test(`${name} ${fails ? 'counts' : 'does not count'}`, () => {
            const lhr = { categories: { seo: { auditRefs: [{ id: entry.id, weight: 0 }] } }, audits: { [entry.id]: entry } };
            assert.deepEqual(failingAudits(lhr, 'seo').map((found) => found.id), fails ? [entry.id] : []);
        });
    }
});

test('an audit reads as its elements and the site paths of its files', () => {
    const text = describeAudit(audit('image-aspect-ratio', 0, 'binary', {
        details: {
            type: 'table',
            headings: [
                { key: 'node', valueType: 'node', label: '' },
                { key: 'url', valueType: 'url', label: 'URL' },
                { key: 'wastedBytes', valueType: 'bytes', label: 'Savings' },
            ],
            items: [{
                node: { type: 'node', selector: 'main > img#ImgSobre', explanation: 'Fix any of the following:\n  too small' },
                url: 'http://127.0.0.1:41234/art/botao_sobre.png',
                wastedBytes: 2048,
            }],
        },
    }), 'http://127.0.0.1:41234/');
    assert.equal(text, 'image-aspect-ratio (image-aspect-ratio): score 0\n' +
        '    - main > img#ImgSobre (Fix any of the following: too small); URL: /art/botao_sobre.png; Savings: 2.0 KiB');
});
