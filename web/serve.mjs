// Serves the browser build's folder on 127.0.0.1 only (a page from file:// cannot fetch its own files).
//   node web/serve.mjs FOLDER [PORT]     PORT 0 or none: any free port; prints the page's address
// The browser test imports serveFolder() and closes the server when done.
//
// GET and HEAD. Text, the wasm and the preloaded data go out compressed (brotli, else gzip, as the
// browser accepts), each compressed once while the file stays as it is. Every answer carries an ETag
// and "no-cache": the browser asks again each time and gets a bodiless 304 when nothing changed, as a
// service worker checking for a new build expects; nothing is kept as if it could never change, since
// the file names stay the same from build to build.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  // The browser compiles the module while it downloads only when it comes as application/wasm.
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.webp': 'image/webp',
  '.mp3': 'audio/mpeg',
  '.ogg': 'audio/ogg',
};
// Pictures and sounds are compressed already.
const COMPRESSED = new Set(['.html', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.data']);

export const PAGE = 'tavoline.html';

// The browser's preferred encoding of those we make, or null.
function chosenEncoding(accepted) {
  const offered = (accepted ?? '').split(',').map((part) => part.trim().split(';')[0]);
  return offered.includes('br') ? 'br' : offered.includes('gzip') ? 'gzip' : null;
}

// Each file's bodies by encoding, for as long as its size and time stay the same.
class Bodies {
  constructor() {
    this.files = new Map();
  }

  async get(file, encoding) {
    const info = await stat(file);
    const version = `${info.size}-${info.mtimeMs}`;
    let entry = this.files.get(file);
    if (entry?.version !== version) {
      entry = { version, plain: await readFile(file), encoded: new Map() };
      this.files.set(file, entry);
    }
    if (!encoding) {
      return { body: entry.plain, tag: `"${version}"` };
    }
    if (!entry.encoded.has(encoding)) {
      entry.encoded.set(encoding, encoding === 'br'
        ? brotliCompressSync(entry.plain, { params: { [constants.BROTLI_PARAM_QUALITY]: 9,
          [constants.BROTLI_PARAM_SIZE_HINT]: entry.plain.length } })
        : gzipSync(entry.plain, { level: 9 }));
    }
    return { body: entry.encoded.get(encoding), tag: `"${version}-${encoding}"` };
  }
}

// The baked pictures keep their names whatever their format (the game tells it by the bytes).
function pictureType(body, fallback) {
  return body.length > 12 && body.toString('latin1', 0, 4) === 'RIFF' && body.toString('latin1', 8, 12) === 'WEBP'
    ? 'image/webp' : fallback;
}

// Resolves to { server, url } once listening; url is the game's page. The page's own files are
// compressed before, so no first visit waits for it.
export async function serveFolder(folder, port = 0) {
  const root = normalize(folder + sep);
  const bodies = new Bodies();
  for (const name of [PAGE, 'tavoline.js', 'tavoline.wasm', 'tavoline.data']) {
    for (const encoding of ['br', 'gzip']) {
      await bodies.get(join(root, name), encoding).catch(() => {});
    }
  }
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path === '/' ? PAGE : path));
    // Nothing outside the folder, whatever the address says.
    if (!file.startsWith(root)) {
      response.writeHead(404).end();
      return;
    }
    const type = extname(file);
    const encoding = COMPRESSED.has(type) ? chosenEncoding(request.headers['accept-encoding']) : null;
    let found;
    try {
      found = await bodies.get(file, encoding);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': pictureType(found.body, TYPES[type] || 'application/octet-stream'),
      'Cache-Control': 'no-cache',
      ETag: found.tag,
      Vary: 'Accept-Encoding',
    };
    if (request.headers['if-none-match'] === found.tag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (encoding) {
      headers['Content-Encoding'] = encoding;
    }
    headers['Content-Length'] = found.body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : found.body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/${PAGE}` });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { url } = await serveFolder(folder, Number(port ?? 0));
  console.log(`The game is at ${url} (Ctrl+C ends the server)`);
}
