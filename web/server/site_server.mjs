// A static server for the built site, as a hosting service would run it: the right types (the
// engine's .wasm must be application/wasm), gzip for text, and 304 for a file not modified.
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { createGzip } from 'node:zlib';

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
};
const COMPRESSED = new Set(['.html', '.css', '.js', '.mjs', '.json', '.webmanifest', '.wasm']);

// Serves root on a free local port; resolves to { url, bytesSent(), close() }, bytesSent
// counting everything written to the network so far, headers included. options.types replaces
// the type of some extensions, as a misconfigured host would send them.
export async function serveSite(root, options = {}) {
    const types = { ...TYPES, ...options.types };
    const base = path.resolve(root);
    const server = createServer(async (request, response) => {
        const { pathname } = new URL(request.url, 'http://localhost');
        const relative = decodeURIComponent(pathname).replace(/\/$/, '/index.html');
        const file = path.join(base, path.normalize(relative));
        if (!file.startsWith(base + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        let stat;
        try {
            stat = await fs.stat(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        if (!stat.isFile()) {
            response.writeHead(404).end();
            return;
        }
        const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
        const since = Date.parse(request.headers['if-modified-since'] ?? '');
        const headers = {
            'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
            'Last-Modified': modified.toUTCString(),
            'Cache-Control': 'no-cache',
        };
        if (!Number.isNaN(since) && modified.getTime() <= since) {
            response.writeHead(304, headers).end();
            return;
        }
        const gzip = COMPRESSED.has(path.extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
        if (gzip) {
            headers['Content-Encoding'] = 'gzip';
            headers.Vary = 'Accept-Encoding';
        } else {
            headers['Content-Length'] = stat.size;
        }
        response.writeHead(200, headers);
        if (request.method === 'HEAD') {
            response.end();
            return;
        }
        const body = createReadStream(file);
        (gzip ? body.pipe(createGzip({ level: 6 })) : body).pipe(response);
    });
    const sockets = new Set();
    server.on('connection', (socket) => sockets.add(socket));
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        bytesSent: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0),
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}
