// Serves a folder on 127.0.0.1 with gzip, as a real host would, for measuring the
// first load: node scripts/serve-gzip.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
const root = path.resolve(process.argv[2]);
const port = Number(process.argv[3] ?? 8123);
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json' };
createServer(async (req, res) => {
  const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.resolve(root, rel);
  if (!file.startsWith(root + path.sep)) return res.writeHead(403).end();
  try {
    const body = await readFile(file);
    const gz = /gzip/.test(req.headers['accept-encoding'] ?? '') && !/\.png$/.test(file);
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream', ...(gz ? { 'Content-Encoding': 'gzip' } : {}), 'Cache-Control': 'max-age=3600' });
    res.end(gz ? gzipSync(body, { level: 9 }) : body);
  } catch { res.writeHead(404).end(); }
}).listen(port, '127.0.0.1');
