// Serves a folder on 127.0.0.1 compressed, as a real host would, for measuring the
// first load: brotli (quality 11) where the browser takes it, else gzip -9. Files
// are compressed before the first request, so no answer waits on the compressor.
// With a key and a certificate it serves HTTPS with HTTP/2, as the hosts that can
// serve an installable page do (it needs HTTPS away from localhost).
// node scripts/serve-compressed.mjs FOLDER [PORT [KEY CERT]]
import { createServer } from 'node:http';
import { createSecureServer } from 'node:http2';
import { readFile, readdir } from 'node:fs/promises';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import path from 'node:path';
const root = path.resolve(process.argv[2]);
const port = Number(process.argv[3] ?? 8123);
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json' };
const ENCODERS = {
  br: (body) => brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length } }),
  gzip: (body) => gzipSync(body, { level: 9 }),
};
const compressed = new Map();  // "encoding file" → bytes

for (const name of await readdir(root)) {
  const file = path.join(root, name);
  if (/\.png$/.test(file)) continue;
  const body = await readFile(file).catch(() => null);  // a folder
  if (body) for (const [encoding, encode] of Object.entries(ENCODERS)) compressed.set(`${encoding} ${file}`, encode(body));
}

function encodingFor(request, file) {
  if (/\.png$/.test(file)) return null;  // already compressed
  const accepted = request.headers['accept-encoding'] ?? '';
  return Object.keys(ENCODERS).find((name) => new RegExp(`\\b${name}\\b`).test(accepted)) ?? null;
}

async function answer(req, res) {
  try {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.resolve(root, rel);
    if (!file.startsWith(root + path.sep)) return res.writeHead(403).end();
    const body = await readFile(file);
    const encoding = encodingFor(req, file);
    const key = `${encoding} ${file}`;
    if (encoding && !compressed.has(key)) compressed.set(key, ENCODERS[encoding](body));
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream', ...(encoding ? { 'Content-Encoding': encoding, Vary: 'Accept-Encoding' } : {}), 'Cache-Control': 'max-age=3600' });
    res.end(encoding ? compressed.get(key) : body);
  } catch { res.writeHead(404).end(); }
}

const [keyFile, certFile] = process.argv.slice(4);
const server = keyFile
  ? createSecureServer({ key: await readFile(keyFile), cert: await readFile(certFile), allowHTTP1: true }, answer)
  : createServer(answer);
server.listen(port, '127.0.0.1');
