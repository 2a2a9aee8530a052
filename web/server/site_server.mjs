// A static server for the built site, as a well-set host would run it: the right types (the
// engine's .wasm must be application/wasm); the .br or .gz copy beside a file where the browser
// takes it, else gzip made on the way; a year's cache for the files named after their contents and
// revalidation for the others; 304 for a file not modified.
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { createGzip } from 'node:zlib';

import { COMPRESSIBLE, HASHED_NAME } from '../build/site_files.mjs';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.webp': 'image/webp',
    '.svg': 'image/svg+xml',
};
export const CACHE_FOREVER = 'public, max-age=31536000, immutable';
export const REVALIDATE = 'no-cache';

async function fileStat(file) {
    try {
        const stat = await fs.stat(file);
        return stat.isFile() ? stat : null;
    } catch {
        return null;
    }
}

// The copy to send: the smallest the browser accepts, among the ones beside the file.
async function representation(file, acceptEncoding) {
    const accepts = (coding) => new RegExp(`\\b${coding}\\b`).test(acceptEncoding);
    for (const [coding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
        if (accepts(coding)) {
            const stat = await fileStat(file + suffix);
            if (stat) {
                return { file: file + suffix, stat, coding, compressOnTheWay: false };
            }
        }
    }
    const stat = await fileStat(file);
    if (!stat) {
        return null;
    }
    const compressOnTheWay = COMPRESSIBLE.has(path.extname(file)) && accepts('gzip');
    return { file, stat, coding: compressOnTheWay ? 'gzip' : null, compressOnTheWay };
}

// Serves root on a port (a free one by default) of 127.0.0.1; resolves to { url, bytesSent(),
// close() }, bytesSent counting everything written to the network so far, headers included.
// options.types replaces the type of some extensions, as a misconfigured host would send them.
export async function serveSite(root, options = {}) {
    const types = { ...TYPES, ...options.types };
    const base = path.resolve(root);
    const server = createServer(async (request, response) => {
        const { pathname } = new URL(request.url, 'http://localhost');
        let relative;
        try {
            relative = decodeURIComponent(pathname).replace(/\/$/, '/index.html');
        } catch {
            response.writeHead(400).end();
            return;
        }
        const file = path.join(base, path.normalize(relative));
        if (!file.startsWith(base + path.sep) || /\.(br|gz)$/.test(file)) {
            response.writeHead(404).end();
            return;
        }
        const sent = await representation(file, request.headers['accept-encoding'] ?? '');
        if (!sent) {
            response.writeHead(404).end();
            return;
        }
        const { stat, coding, compressOnTheWay } = sent;
        const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
        const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}-${coding ?? 'identity'}"`;
        const headers = {
            'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
            'Last-Modified': modified.toUTCString(),
            ETag: etag,
            'Cache-Control': HASHED_NAME.test(file) ? CACHE_FOREVER : REVALIDATE,
        };
        if (COMPRESSIBLE.has(path.extname(file))) {
            headers.Vary = 'Accept-Encoding';
        }
        const since = Date.parse(request.headers['if-modified-since'] ?? '');
        const match = request.headers['if-none-match'];
        const unchanged = match
            ? match.split(/\s*,\s*/).includes(etag)
            : !Number.isNaN(since) && modified.getTime() <= since;
        if (unchanged) {
            response.writeHead(304, headers).end();
            return;
        }
        if (coding) {
            headers['Content-Encoding'] = coding;
        }
        if (!compressOnTheWay) {
            headers['Content-Length'] = stat.size;
        }
        response.writeHead(200, headers);
        if (request.method === 'HEAD') {
            response.end();
            return;
        }
        const body = createReadStream(sent.file);
        (compressOnTheWay ? body.pipe(createGzip({ level: 6 })) : body).pipe(response);
    });
    const sockets = new Set();
    server.on('connection', (socket) => sockets.add(socket));
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(options.port ?? 0, '127.0.0.1', resolve);
    });
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        bytesSent: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0),
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}
