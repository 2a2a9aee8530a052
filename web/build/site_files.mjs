// What the finished site's file names and types say, for the step that writes the site and the
// server that sends it.

// A file named after its content, which therefore never changes: stem.0123456789.ext.
export const HASHED_NAME = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

// Text, and the engine's code, which compresses as well: the files sent compressed.
export const COMPRESSIBLE = new Set(['.html', '.css', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.svg', '.txt']);
