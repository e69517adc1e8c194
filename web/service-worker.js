// Keeps the game playable without the network: on its first visit the page installs this worker, which
// fetches every file of the page's build, checks each against the SHA-256 the build lists for it and
// keeps them in a cache of that build alone. It then answers the page's requests from that cache only,
// so a page it serves never mixes two builds' files. A new build comes with a new worker (the build
// step writes the list below): it fills its own cache while the old one goes on serving, waits until
// the page says the player wants it (or every tab of the game has closed), then drops the old cache.
// The saved data lives in the page's own storage (IndexedDB), which no update touches.
const BUILD = '@BUILD@';
const FILES = '@FILES@';
const CACHE = `tavoline-${BUILD}`;
const PAGE = 'tavoline.html';
const scope = new URL(self.registration.scope);
const listed = new Set(FILES.map((file) => new URL(file.url, scope).href));

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function fillCache() {
  const cache = await caches.open(CACHE);
  try {
    for (const file of FILES) {
      // Asked of the server itself, not of the browser's HTTP cache, which may hold an older build's.
      const response = await fetch(new URL(file.url, scope), { cache: 'no-cache' });
      if (!response.ok) {
        throw new Error(`${file.url}: ${response.status}`);
      }
      const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
      if (digest !== file.sha256) {
        throw new Error(`${file.url} is not this build's file`);
      }
      await cache.put(new URL(file.url, scope), response);
    }
  } catch (error) {
    // Half a build is no build: the worker is not installed and tries again on a later visit.
    await caches.delete(CACHE);
    throw error;
  }
}

self.addEventListener('install', (event) => event.waitUntil(fillCache()));

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('tavoline-') && name !== CACHE) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

// The page asks for the waiting worker when the player wants the new version.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') {
    self.skipWaiting();
  }
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  url.search = '';
  if (event.request.method !== 'GET' || url.origin !== scope.origin) {
    return;
  }
  const key = url.href === scope.href ? new URL(PAGE, scope).href : url.href;
  if (!listed.has(key)) {
    return;
  }
  event.respondWith((async () => {
    const cached = await (await caches.open(CACHE)).match(key);
    return cached ?? fetch(event.request);
  })());
});
