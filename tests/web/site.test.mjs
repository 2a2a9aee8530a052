// The site as a host gets it: the finishing step's names, references, service worker and
// compressed copies, on a small staged site and on the built one; and the project's server, which
// must send those as a well-set host would.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { repoPath } from './paths.mjs';
import { finishSite, pointAtRenamed } from '../../web/build/finish_site.mjs';
import { CACHE_FOREVER, REVALIDATE, serveSite } from '../../web/server/site_server.mjs';

const SITE = repoPath('build-web/site');
const SERVICE_WORKER = repoPath('web/page/sw.js.in');

const STAGED = {
    'index.html': '<head><link rel="icon" href="icons/i.png"><script type="module" src="js/main.js">'
        + '</script><script>fetch(\'engine.wasm\')</script></head>'
        + '<img srcset="art/p.webp 1x, art/p@2x.webp 2x"><a href="help/x.html">art/p.webp.old</a>',
    'manifest.webmanifest': '{"icons": [{"src": "icons/i.png"}, {"src": "icons/big.png"}]}',
    'js/main.js': "import { part } from './part.js';\n",
    'js/part.js': 'export const part = 1;\n',
    'engine.wasm': 'wasm',
    'art/p.webp': 'p',
    'art/p@2x.webp': 'p2',
    'icons/i.png': 'i',
    'icons/big.png': 'big',
    'help/x.html': '<p>x</p>',
};

async function stage(files) {
    const root = await mkdtemp(path.join(tmpdir(), 'verolune-site-'));
    for (const [file, content] of Object.entries(files)) {
        await mkdir(path.dirname(path.join(root, 'staged', file)), { recursive: true });
        await writeFile(path.join(root, 'staged', file), content);
    }
    return root;
}

async function finished(files) {
    const root = await stage(files);
    await finishSite(path.join(root, 'staged'), path.join(root, 'site'), SERVICE_WORKER);
    const read = (file) => readFile(path.join(root, 'site', file), 'utf8');
    const names = await readdir(path.join(root, 'site'), { recursive: true });
    return { root, read, names, remove: () => rm(root, { recursive: true, force: true }) };
}

const listed = (worker, list) => [...worker.match(new RegExp(`${list} = \\[([^\\]]*)\\]`))[1].matchAll(/'([^']+)'/g)]
    .map(([, file]) => file);
const version = (worker) => worker.match(/VERSION = '([0-9a-f]+)'/)[1];

describe('finishing a staged site', () => {
    let site;
    before(async () => {
        site = await finished(STAGED);
    });
    after(() => site.remove());

    test('the files a page never opens by address are named after their contents; the others keep theirs', () => {
        const hash = (content) => createHash('sha256').update(content).digest('hex').slice(0, 10);
        for (const [file, content] of Object.entries(STAGED)) {
            const fixed = file === 'index.html' || file === 'manifest.webmanifest' || file.startsWith('help/');
            const expected = fixed ? file : file.replace(/(\.[a-z]+)$/, `.${hash(content)}$1`);
            assert.ok(site.names.includes(expected), `${file} as ${expected}`);
        }
    });

    test('the page and the manifest name the new files, whole mentions only', async () => {
        const page = await site.read('index.html');
        for (const [mention, renamed] of [
            [/src="js\/main\.[0-9a-f]{10}\.js"/, 'a module script'],
            [/fetch\('engine\.[0-9a-f]{10}\.wasm'\)/, 'a string in a script'],
            [/srcset="art\/p\.[0-9a-f]{10}\.webp 1x, art\/p@2x\.[0-9a-f]{10}\.webp 2x"/, 'a srcset'],
            [/href="help\/x\.html"/, 'a page opened by address'],
            [/>art\/p\.webp\.old</, 'text that only starts like a file'],
        ]) {
            assert.match(page, mention, renamed);
        }
        assert.match(await site.read('manifest.webmanifest'), /"icons\/big\.[0-9a-f]{10}\.png"/);
    });

    test('the worker keeps the page, the code, the favicon and the help; not the pictures nor other icons', async () => {
        const worker = await site.read('sw.js');
        assert.deepEqual(listed(worker, 'FIXED_FILES'), ['./', 'help/x.html', 'manifest.webmanifest']);
        const hashed = listed(worker, 'HASHED_FILES').map((file) => file.replace(/\.[0-9a-f]{10}\./, '.'));
        assert.deepEqual(hashed, ['engine.wasm', 'icons/i.png', 'js/main.js', 'js/part.js']);
    });

    test('each text file has gzip and brotli copies of its very bytes', async () => {
        const page = await readFile(path.join(site.root, 'site/index.html'));
        const gzip = await readFile(path.join(site.root, 'site/index.html.gz'));
        assert.deepEqual(gunzipSync(gzip), page);
        const FNAME = 0x08;
        assert.deepEqual([gzip[3] & FNAME, gzip.readUInt32LE(4)], [0, 0], 'gzip\'s header holds no name and no time');
        assert.deepEqual(brotliDecompressSync(await readFile(path.join(site.root, 'site/index.html.br'))), page);
        assert.ok(!site.names.some((name) => /\.webp\.(gz|br)$/.test(name)), 'no copies of pictures');
    });

    test('the worker\'s version follows every file, and only the files', async () => {
        const again = await finished(STAGED);
        const changedHelp = await finished({ ...STAGED, 'help/x.html': '<p>y</p>' });
        const changedPicture = await finished({ ...STAGED, 'art/p@2x.webp': 'P2' });
        try {
            const of = async (build) => version(await build.read('sw.js'));
            assert.equal(await of(again), await of(site));
            assert.notEqual(await of(changedHelp), await of(site));
            assert.notEqual(await of(changedPicture), await of(site));
        } finally {
            await Promise.all([again, changedHelp, changedPicture].map((build) => build.remove()));
        }
    });

    test('a file the build no longer lists stays out, though an earlier build left it staged', async () => {
        const root = await stage({ ...STAGED, 'js/old.js': 'left over' });
        try {
            const listed = Object.keys(STAGED);
            await finishSite(path.join(root, 'staged'), path.join(root, 'site'), SERVICE_WORKER, listed);
            const names = await readdir(path.join(root, 'site', 'js'));
            assert.ok(!names.some((name) => name.startsWith('old.')), names.join(', '));
        } finally {
            await rm(root, { recursive: true, force: true });
        }
    });

    test('renaming leaves longer names and other folders alone', () => {
        const renamed = new Map([['a.js', 'a.1.js']]);
        assert.equal(pointAtRenamed('"a.js" "./a.js" "ba.js" "a.json" "x/a.js"', renamed),
            '"a.1.js" "./a.1.js" "ba.js" "a.json" "x/a.js"');
    });
});

// Width and height of a PNG (its IHDR chunk) or a WebP file (its VP8, VP8L or VP8X chunk).
function pictureSize(data) {
    if (data.toString('latin1', 1, 4) === 'PNG') {
        return [data.readUInt32BE(16), data.readUInt32BE(20)];
    }
    assert.equal(data.toString('latin1', 8, 12), 'WEBP');
    const chunk = data.toString('latin1', 12, 16);
    if (chunk === 'VP8X') {
        return [data.readUIntLE(24, 3) + 1, data.readUIntLE(27, 3) + 1];
    }
    if (chunk === 'VP8L') {
        const bits = data.readUInt32LE(21);
        return [(bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1];
    }
    return [data.readUInt16LE(26) & 0x3fff, data.readUInt16LE(28) & 0x3fff];
}

describe('the built site', { skip: !existsSync(SITE) && 'no web build (make web)' }, () => {
    test('every file the page, the manifest and the worker name is there', async () => {
        const page = await readFile(path.join(SITE, 'index.html'), 'utf8');
        const worker = await readFile(path.join(SITE, 'sw.js'), 'utf8');
        const named = [
            ...[...page.matchAll(/(?:src|href|srcset)="([^"]+)"/g)].flatMap(([, value]) =>
                value.split(',').map((entry) => entry.trim().split(' ')[0])),
            ...page.match(/fetch\('([^']+)'\)/).slice(1),
            ...[...listed(worker, 'FIXED_FILES'), ...listed(worker, 'HASHED_FILES')],
        ].filter((url) => !/^(#|[a-z]+:)/.test(url));
        for (const url of named) {
            assert.ok(existsSync(path.join(SITE, url === './' ? 'index.html' : url)), `${url} is missing`);
        }
    });

    test('the manifest\'s icons and screenshots have the sizes it gives', async () => {
        const manifest = JSON.parse(await readFile(path.join(SITE, 'manifest.webmanifest'), 'utf8'));
        const purposes = new Set(manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`));
        for (const wanted of ['192x192 any', '512x512 any', '192x192 maskable', '512x512 maskable']) {
            assert.ok(purposes.has(wanted), `an icon ${wanted}`);
        }
        assert.deepEqual(manifest.screenshots.map((shot) => shot.form_factor).sort(), ['narrow', 'wide']);
        for (const picture of [...manifest.icons, ...manifest.screenshots]) {
            const size = pictureSize(await readFile(path.join(SITE, picture.src)));
            assert.equal(size.join('x'), picture.sizes, picture.src);
        }
    });

    // The help's pages, in Portuguese and in English (en/), name each other, their anchors and
    // their style sheet by relative addresses, which the finishing step leaves as they are.
    test('every help page is there, and each of its links leads to a file of the site and an anchor in it', async () => {
        const help = path.join(SITE, 'help');
        const isPage = (name) => name.endsWith('.html');
        const pages = (await readdir(help, { recursive: true })).filter(isPage).sort();
        assert.deepEqual(pages, (await readdir(repoPath('help'), { recursive: true })).filter(isPage).sort());
        assert.ok(pages.includes(path.join('en', 'inicio.html')), 'the English pages are there');
        const anchorsOf = async (file) => new Set([...(await readFile(file, 'utf8'))
            .matchAll(/\s(?:id|name)="([^"]+)"/g)].map(([, anchor]) => anchor));
        let links = 0;
        for (const page of pages) {
            const html = await readFile(path.join(help, page), 'utf8');
            for (const [, url] of html.matchAll(/\s(?:href|src)="([^"]+)"/g)) {
                if (/^[a-z]+:/.test(url)) {
                    continue; // elsewhere on the web
                }
                const [file, anchor] = url.split('#');
                const target = file ? path.resolve(help, path.dirname(page), file) : path.resolve(help, page);
                assert.ok(target.startsWith(SITE) && existsSync(target), `${page}: ${url} leads to no file of the site`);
                if (anchor) {
                    assert.ok((await anchorsOf(target)).has(anchor), `${page}: ${url} leads to no anchor`);
                }
                ++links;
            }
        }
        assert.ok(links > pages.length, 'the pages link each other');
    });
});

function get(url, headers = {}) {
    return new Promise((resolve, reject) => {
        request(url, { headers }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
                body: Buffer.concat(chunks) }));
        }).on('error', reject).end();
    });
}

describe('the project\'s server', () => {
    let site;
    let server;
    let engine;
    before(async () => {
        site = await finished(STAGED);
        server = await serveSite(path.join(site.root, 'site'));
        engine = site.names.find((name) => /^engine\..*\.wasm$/.test(name));
    });
    after(async () => {
        await server.close();
        await site.remove();
    });

    test('a year\'s cache for the files named after their contents, revalidation for the others', async () => {
        assert.equal((await get(`${server.url}${engine}`)).headers['cache-control'], CACHE_FOREVER);
        for (const file of ['', 'index.html', 'sw.js', 'manifest.webmanifest', 'help/x.html']) {
            assert.equal((await get(`${server.url}${file}`)).headers['cache-control'], REVALIDATE, file || '/');
        }
    });

    test('the compressed copy the browser takes, or the file itself', async () => {
        const page = await readFile(path.join(site.root, 'site/index.html'));
        for (const [accepted, coding, decode] of [
            ['gzip, deflate, br', 'br', brotliDecompressSync],
            ['gzip, deflate', 'gzip', gunzipSync],
            ['identity', undefined, (body) => body],
        ]) {
            const response = await get(server.url, { 'Accept-Encoding': accepted });
            assert.equal(response.headers['content-encoding'], coding, accepted);
            assert.equal(response.headers.vary, 'Accept-Encoding');
            assert.deepEqual(decode(response.body), page, accepted);
        }
    });

    test('a file not changed since the browser\'s copy is a 304', async () => {
        const first = await get(server.url, { 'Accept-Encoding': 'br' });
        const again = await get(server.url, { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag });
        assert.equal(again.status, 304);
        const otherCoding = await get(server.url, { 'Accept-Encoding': 'gzip', 'If-None-Match': first.headers.etag });
        assert.equal(otherCoding.status, 200);
    });

    test('nothing outside the site, and no compressed copy by its own name', async () => {
        for (const url of ['index.html.br', 'index.html.gz', '..%2f..%2fetc%2fpasswd', '%E0%A4%A', 'nonesuch.js']) {
            assert.ok([400, 403, 404].includes((await get(`${server.url}${url}`)).status), url);
        }
    });
});
