// Serves the built site on this machine, as a host would (see site_server.mjs), until stopped.
// Usage: node web/server/serve.mjs SITE_DIRECTORY [PORT]
import { serveSite } from './site_server.mjs';

const [root, port = '8000'] = process.argv.slice(2);
if (!root) {
    console.error('usage: serve.mjs SITE_DIRECTORY [PORT]');
    process.exit(2);
}
const site = await serveSite(root, { port: Number(port) });
console.log(`Verolune na web: ${site.url.replace('127.0.0.1', 'localhost')} (Ctrl+C to stop)`);
