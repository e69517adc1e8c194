// Lays out the browser's page from the web bake, and writes the service worker that keeps it offline.
//
//   node web/stage-page.mjs assets BAKED PRELOAD PAGE
//       BAKED's files, less those its page plan (page-plan.json) lists as later or as the page's own, into
//       PRELOAD (the package the page loads before its first frame); the later ones into PAGE/assets/, the
//       page's own (icons) into PAGE. PRELOAD's page plan gives each later file's size and SHA-256, so
//       the page takes only its own build's.
//   node web/stage-page.mjs offline PAGE
//       PAGE/service-worker.js: the worker of web/service-worker.js with every file of the page's build
//       and its SHA-256, and a build id made of them all.
// The browser test imports writeServiceWorker() to make a changed build.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const PLAN = 'page-plan.json';
export const SERVICE_WORKER = 'service-worker.js';
// What belongs to the page's build in its folder (the rest there is the build system's).
const PAGE_FILE = /^(?:[^/]+\.(?:html|js|wasm|data|webmanifest)|icons\/.+|assets\/.+)$/;

function filesUnder(folder) {
  const found = [];
  const walk = (at) => {
    for (const entry of readdirSync(at, { withFileTypes: true })) {
      const path = join(at, entry.name);
      if (entry.isDirectory()) {
        walk(path);
      } else {
        found.push(relative(folder, path).split(sep).join('/'));
      }
    }
  };
  walk(folder);
  return found.sort();
}

function sha256(path) {
  return createHash('sha256').update(readFileSync(path)).digest('hex');
}

function copy(from, to) {
  mkdirSync(dirname(to), { recursive: true });
  copyFileSync(from, to);
}

export function stageAssets(baked, preload, page) {
  const plan = JSON.parse(readFileSync(join(baked, PLAN), 'utf8'));
  const later = new Set(plan.later.map((file) => file.name));
  const own = new Set(plan.page);
  rmSync(preload, { recursive: true, force: true });
  rmSync(join(page, 'assets'), { recursive: true, force: true });
  for (const name of filesUnder(baked)) {
    if (later.has(name)) {
      copy(join(baked, name), join(page, 'assets', name));
    } else if (own.has(name)) {
      copy(join(baked, name), join(page, name));
    } else if (name !== PLAN) {
      copy(join(baked, name), join(preload, name));
    }
  }
  for (const file of plan.later) {
    const path = join(baked, file.name);
    file.bytes = statSync(path).size;
    file.sha256 = sha256(path);
  }
  writeFileSync(join(preload, PLAN), `${JSON.stringify(plan, null, 2)}\n`);
}

export function writeServiceWorker(page) {
  const template = readFileSync(join(dirname(fileURLToPath(import.meta.url)), SERVICE_WORKER), 'utf8');
  const files = filesUnder(page).filter((name) => PAGE_FILE.test(name) && name !== SERVICE_WORKER)
    .map((name) => ({ url: name, sha256: sha256(join(page, name)) }));
  const build = createHash('sha256').update(JSON.stringify(files)).digest('hex').slice(0, 16);
  const worker = template.replace("'@BUILD@'", JSON.stringify(build))
    .replace("'@FILES@'", JSON.stringify(files, null, 1));
  writeFileSync(join(page, SERVICE_WORKER), worker);
  return build;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const [command, ...folders] = process.argv.slice(2);
  if (command === 'assets' && folders.length === 3) {
    stageAssets(...folders);
  } else if (command === 'offline' && folders.length === 1) {
    writeServiceWorker(folders[0]);
  } else {
    console.error('usage: node web/stage-page.mjs assets BAKED PRELOAD PAGE | offline PAGE');
    process.exit(2);
  }
}
