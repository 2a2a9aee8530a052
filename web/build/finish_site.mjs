// Turns the staged site into the one a host serves: every file that a page never opens by its own
// address is renamed after its content's hash, so a host can keep it cached for a year; the page
// and the manifest are pointed at the new names; the service worker gets the
// list of files to keep and a version that follows them; each text file gets .gz and .br copies
// beside it, for hosts that serve those as they are.
//
// Usage: node web/build/finish_site.mjs STAGED SITE SERVICE_WORKER_TEMPLATE [FILE_LIST]
// FILE_LIST names the staged files of the site, one per line, relative to STAGED.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdir, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { COMPRESSIBLE, HASHED_NAME } from './site_files.mjs';

// Opened by their own address (each language's page and what it names to the browser by a fixed
// URL, the party page, the help pages), so they keep their names and are revalidated on every
// visit. The English page is in en/, beside the Portuguese at the root.
const LANGUAGE_FOLDER = '(?:en/)?';
const FIXED_NAMES = [/^sw\.js$/, /^help\//, ...['index\\.html$', 'grupo\\.html$', 'manifest\\.webmanifest$', 'offline\\.html$']
    .map((name) => new RegExp(`^${LANGUAGE_FOLDER}${name}`))];
// The files that name others, which take their new names.
const NAMING = new RegExp(`^${LANGUAGE_FOLDER}(?:index\\.html|grupo\\.html|manifest\\.webmanifest|offline\\.html)$`);
// A page's address as the worker keeps it: its folder's.
const pageAddress = (file) => file.replace(/(^|\/)index\.html$/, '$1') || './';

const hashOf = (content) => createHash('sha256').update(content).digest('hex');

async function filesUnder(root, folder = '') {
    const files = [];
    for (const entry of await readdir(path.join(root, folder), { withFileTypes: true })) {
        const relative = folder ? `${folder}/${entry.name}` : entry.name;
        if (entry.isDirectory()) {
            files.push(...await filesUnder(root, relative));
        } else {
            files.push(relative);
        }
    }
    return files.sort();
}

function hashedName(file, content) {
    const extension = path.posix.extname(file);
    return `${file.slice(0, -extension.length)}.${hashOf(content).slice(0, 10)}${extension}`;
}

const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Every whole mention of a renamed file, as an attribute's value, an entry of a srcset, a url() or
// a string, takes its new name. folder: the mentioning file's, from the site's root ('en/'), whose
// mentions lead back to the root ('../').
export function pointAtRenamed(text, renamed, folder = '') {
    const up = '../'.repeat(folder.split('/').length - 1);
    let result = text;
    for (const [from, to] of renamed) {
        const mention = new RegExp(`(?<=^|[\\s"'(,=])(\\./)?${escapeRegExp(up + from)}(?=$|[\\s"'),])`, 'g');
        result = result.replace(mention, (_, dot) => `${dot ?? ''}${up}${to}`);
    }
    return result;
}

// What the worker keeps at install: each language's page (as its folder, './' or 'en/', which also
// answers for its index.html), their code, the favicon and the help. Not the pictures, which a page
// names as it shows them (the set for its screen and the formats its browser takes), nor the other
// icons and the manifest's screenshots, which a browser fetches itself on installing. Nor the party
// page's files (grupo*, in each language's folder), which that page asks the worker to keep, so
// that the main page's first visit fetches none of them.
function keptAtInstall(files, page) {
    const favicon = page.match(/<link rel="icon" href="([^"]+)"/)?.[1];
    return files.map(pageAddress).filter((file) => !/^(en\/)?grupo[.-]/.test(file) && !file.startsWith('art/')
        && !file.startsWith('screenshots/') && (!file.startsWith('icons/') || file === favicon)).sort();
}

function serviceWorker(template, files, page, contents) {
    const version = hashOf(files.map((file) => `${file} ${hashOf(contents.get(file))}\n`).join('')).slice(0, 16);
    const quoted = (list) => list.map((file) => `\n    '${file}',`).join('');
    const kept = keptAtInstall(files, page);
    return template
        .replace('@SITE_VERSION@', version)
        .replace('@FIXED_FILES@', `${quoted(kept.filter((file) => !HASHED_NAME.test(file)))}\n`)
        .replace('@HASHED_FILES@', `${quoted(kept.filter((file) => HASHED_NAME.test(file)))}\n`);
}

// Debian's gzip and brotli make the copies, not node's zlib: each build of node brings zlib and
// brotli of its own, whose bytes differ, and the site must be the same whichever node builds it.
// The window is named, as brotli picks another for a pipe than for a file.
const COMPRESSORS = [['.gz', 'gzip', ['-9', '-n', '-c']], ['.br', 'brotli', ['-q', '11', '-w', '22', '-c']]];

function compressed(command, args, content) {
    const environment = { ...process.env };
    delete environment.GZIP; // options gzip would add
    const run = spawnSync(command, args, { input: content, env: environment, maxBuffer: 64 * 1024 * 1024 });
    if (run.error || run.status !== 0) {
        throw new Error(`${command} ${args.join(' ')}: ${run.error?.message ?? run.stderr.toString()}`);
    }
    return run.stdout;
}

function compressedCopies(file, content) {
    if (!COMPRESSIBLE.has(path.posix.extname(file))) {
        return [];
    }
    return COMPRESSORS.map(([suffix, command, args]) => [`${file}${suffix}`, compressed(command, args, content)])
        .filter(([, copy]) => copy.length < content.length);
}

// files: the staged files that make the site (all by default), as the build lists them, so that
// what an earlier build left there stays out.
export async function finishSite(staged, site, serviceWorkerTemplate, files = undefined) {
    const contents = new Map();
    const renamed = new Map();
    for (const file of files ?? await filesUnder(staged)) {
        const content = await readFile(path.join(staged, file));
        const name = FIXED_NAMES.some((fixed) => fixed.test(file)) ? file : hashedName(file, content);
        if (name !== file) {
            renamed.set(file, name);
        }
        contents.set(name, content);
    }

    for (const file of [...contents.keys()].filter((name) => NAMING.test(name))) {
        const folder = file.slice(0, file.lastIndexOf('/') + 1);
        contents.set(file, Buffer.from(pointAtRenamed(contents.get(file).toString(), renamed, folder)));
    }
    const finishedPage = contents.get('index.html').toString();

    // A help page names a page of the site that only the web edition has by a span, which the
    // desktop's help shows as text and the site's as a link. The address is from help/, where a
    // language's folder (help/en/) adds its way back.
    for (const [file, content] of contents) {
        if (/^help\/.*\.html$/.test(file)) {
            const up = '../'.repeat(file.split('/').length - 2);
            const text = content.toString();
            const linked = text.replace(/<span data-site-link="([^"]+)">([^<]*)<\/span>/g,
                (_, href, name) => `<a href="${/^[a-z]+:|^\//.test(href) ? '' : up}${href}">${name}</a>`);
            if (linked !== text) {
                contents.set(file, Buffer.from(linked));
            }
        }
    }

    const names = [...contents.keys()].sort();
    const template = await readFile(serviceWorkerTemplate, 'utf8');
    contents.set('sw.js', Buffer.from(serviceWorker(template, names, finishedPage, contents)));

    await rm(site, { recursive: true, force: true });
    for (const [file, content] of contents) {
        for (const [name, data] of [[file, content], ...compressedCopies(file, content)]) {
            await mkdir(path.dirname(path.join(site, name)), { recursive: true });
            await writeFile(path.join(site, name), data);
        }
    }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [staged, site, template, list] = process.argv.slice(2);
    if (!template) {
        console.error('usage: finish_site.mjs STAGED SITE SERVICE_WORKER_TEMPLATE [FILE_LIST]');
        process.exit(2);
    }
    const files = list ? (await readFile(list, 'utf8')).split('\n').filter(Boolean) : undefined;
    await finishSite(staged, site, template, files);
}
