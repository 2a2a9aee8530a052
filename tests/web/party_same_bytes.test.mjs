// The party page's reader (party/ in WebAssembly, as the page's worker runs it) against the native
// verolune-convert --csv: for every party of the fuzzer's corpus and a generated party of 10,000
// rows, by each method, the same output bytes and the same messages.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, test } from 'node:test';

import { repoPath } from './paths.mjs';

const require = createRequire(import.meta.url);
const reader = require(repoPath('build-web/node/verolune-party.cjs'))();
const METHODS = ['exato', 'rapido', 'minimo'];

function native(bytes, method) {
    const nativeBuild = process.env.VEROLUNE_NATIVE_BUILD ?? 'build';
    const run = spawnSync(repoPath(`${nativeBuild}/cli/verolune-convert`), ['--csv', '--metodo', method], {
        input: bytes,
        maxBuffer: 1 << 28,
    });
    assert.ok(run.status === 0 || run.status === 1, `verolune-convert: ${run.error ?? run.stderr}`);
    return { csv: run.stdout, messages: run.stderr.toString(), failed: run.status === 1 };
}

function assertSame(bytes, method, label) {
    const expected = native(bytes, method);
    const got = reader.convertParty(bytes, method, undefined);
    assert.ok(Buffer.from(got.csv).equals(expected.csv), `${label}, ${method}: the output's bytes differ`);
    assert.equal(got.messages, expected.messages, `${label}, ${method}: the messages differ`);
    assert.equal(got.failed, expected.failed, `${label}, ${method}: the exit status differs`);
}

// The fuzzer's seeds start with a byte of options for its own run; the rest is the party.
const CORPUS = repoPath('fuzz/corpus/fuzz_party_csv');

describe('the party reader in WebAssembly writes what verolune-convert --csv writes', () => {
    test('for every party of the fuzzer\'s corpus, by each method', () => {
        const seeds = readdirSync(CORPUS).sort();
        assert.ok(seeds.length > 0);
        for (const seed of seeds) {
            const party = readFileSync(path.join(CORPUS, seed)).subarray(1);
            for (const method of METHODS) {
                assertSame(party, method, seed);
            }
        }
    });

    test('for a generated party of 10,000 rows, by each method', () => {
        const classes = ['Guerreiro', 'Mago', 'Clérigo', 'Ladrão', 'Druida', 'Bardo', 'Paladino', 'Ranger'];
        const rows = ['nome,classe,xp,bônus,classe,xp,bônus'];
        let state = 20261218;
        const below = (n) => {
            state = (Math.imul(state, 1103515245) + 12345) >>> 0;
            return state % n;
        };
        for (let row = 0; row < 10000; ++row) {
            const first = classes[below(classes.length)];
            const xp = () => String(below(40) === 0 ? 'muito' : below(4000000));
            const fields = [`"Personagem ${row}, o ${first}"`, first, xp(), String(below(25) - 5)];
            // One in three a dual class, now and then with a class no one knows or a class twice.
            if (below(3) === 0) {
                fields.push(below(50) === 0 ? 'Feiticeiro' : classes[below(classes.length)], xp(), String(below(11)));
            }
            rows.push(fields.join(','));
        }
        const party = Buffer.from(`${rows.join('\r\n')}\r\n`);
        for (const method of METHODS) {
            assertSame(party, method, 'the generated party');
        }
    });
});
