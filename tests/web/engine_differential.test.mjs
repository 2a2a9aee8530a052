// The WebAssembly engine against the native one: the same random characters through both, every
// result identical. The native side is the command-line converter's batch mode, which runs the
// same Convert command as the window.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { repoPath } from './paths.mjs';

const require = createRequire(import.meta.url);
const CASES = Number(process.env.VEROLUNE_DIFFERENTIAL_CASES ?? 100000);

// The engine's own class names and tables, so the characters follow any change to the rules.
const engine = require(repoPath('build-web/node/verolune-engine.cjs'))();
const CLASSES = engine.classNames();
const TABLE_OF_CLASS = Object.fromEntries(CLASSES.map((name) => [name, engine.xpTable(name)]));

// A small seeded generator (mulberry32), so a failing case can be found again from its seed.
function generator(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const below = (n) => Math.floor(next() * n);
    return { next, below, pick: (items) => items[below(items.length)] };
}

// XP anywhere in a level of the class's table, on its thresholds, or past its top; now and then a
// text only a paste can bring (signs, blanks, hexadecimal, not a number at all).
function xpText(random, table) {
    const roll = random.next();
    if (roll < 0.02) {
        return random.pick(['-1', ' 2000', '+4000', '$7A120', '0x1F4', 'x10', '12a', '', '99999999']);
    }
    const k = random.below(21);
    if (k === 20) {
        return String(table[19] + random.below(99999999 - table[19] + 1));
    }
    if (roll < 0.1) {
        return String(table[k]);
    }
    const top = k < 19 ? Math.max(table[k + 1], table[k] + 1) : table[19] + 1000000;
    return String(table[k] + random.below(top - table[k]));
}

function bonusText(random) {
    if (random.next() < 0.01) {
        return random.pick(['', 'x', '$F', ' 5']);
    }
    return String(random.below(109) - 9);
}

function randomCharacter(random) {
    const rows = 1 + random.below(3);
    const classes = [...CLASSES];
    const character = [];
    for (let row = 0; row < rows; ++row) {
        const className = classes.splice(random.below(classes.length), 1)[0];
        character.push(className, xpText(random, TABLE_OF_CLASS[className]), bonusText(random));
    }
    return character;
}

function csvField(text) {
    return /[",\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

// name,level,xp per character, and the level-20 messages and errors of each input line.
function convertNatively(characters) {
    const input = ['nome,classe,xp,bônus']
        .concat(characters.map((texts, i) => [`p${i}`, ...texts].map(csvField).join(',')))
        .join('\n');
    // The native build to compare with: build/ unless VEROLUNE_NATIVE_BUILD names another.
    const nativeBuild = process.env.VEROLUNE_NATIVE_BUILD ?? 'build';
    // In Portuguese, whatever the machine's language: the C locale.
    const run = spawnSync(repoPath(`${nativeBuild}/cli/verolune-convert`), ['--csv'], {
        env: { ...process.env, LC_ALL: 'C' },
        input,
        encoding: 'utf8',
        maxBuffer: 1 << 28,
    });
    assert.ok(run.status === 0 || run.status === 1, `verolune-convert: ${run.error ?? run.stderr}`);
    const results = run.stdout.trimEnd().split('\n').slice(1).map((line) => line.split(','));
    const messages = new Map();
    for (const line of run.stderr.split('\n').filter(Boolean)) {
        const [, number, message] = line.match(/^linha (\d+): (.*)$/);
        messages.set(Number(number), [...(messages.get(Number(number)) ?? []), message]);
    }
    return characters.map((_, i) => {
        const said = messages.get(i + 2) ?? [];
        const level20 = said.filter((message) => message.startsWith('Personagem já alcançou'));
        const errors = said.filter((message) => !level20.includes(message));
        return {
            level: results[i][1],
            xp: results[i][2],
            error: errors.join(' | '),
            // The batch mode leaves out the level-20 messages of a character that then failed.
            level20Messages: errors.length ? null : level20.length,
        };
    });
}

test(`the WebAssembly engine converts ${CASES} random characters as the native engine does`, () => {
    const seed = Number(process.env.VEROLUNE_DIFFERENTIAL_SEED ?? 20240601);
    const random = generator(seed);
    const characters = Array.from({ length: CASES }, () => randomCharacter(random));
    const native = convertNatively(characters);

    const texts = new engine.StringList();
    let compared = 0;
    try {
        characters.forEach((character, i) => {
            texts.resize(0, '');
            character.forEach((text) => texts.push_back(text));
            const web = engine.convertCharacter(texts);
            // The batch mode reports the notice as its error and then prints no result.
            const error = web.notice ? 'Preencha todos os campos!!' : web.error;
            const got = {
                level: error ? '' : web.level,
                xp: error ? '' : web.xp,
                error,
                level20Messages: error ? null : web.level20Messages,
            };
            assert.deepEqual(got, native[i], `seed ${seed}, character ${i}: ${JSON.stringify(character)}`);
            ++compared;
        });
    } finally {
        texts.delete();
    }
    console.log(`Differential (WebAssembly against native): ${compared} characters identical, seed ${seed}`);
});
