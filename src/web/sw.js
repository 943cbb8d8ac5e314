// The page's service worker: keeps the site's files in a cache of its own and answers
// from it first, so that the page runs without a network once it has been opened. Its
// files and the SHA-256 of each are written here at build time by
// web_service_worker.py, with a cache name made from them: a new build installs beside
// the old one, and once it is active the old cache is deleted. It answers only the
// site's own addresses: its files, and its folder as index.html; any other address in
// its scope (another site's folder beside it) goes to the server.
'use strict';
const CACHE = '@KITE_CACHE@';
const FILES = @KITE_FILES@;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), byte => byte.toString(16).padStart(2, '0')).join('');
}

// Every file of this build fetched anew, past the browser's own cache, and checked
// against its hash, then all put in the cache at once: a set that is not this build's
// (a file half copied, or an old one beside a new sw.js) is refused whole, and the
// next visit tries again.
function fill() {
  const fetched = Object.entries(FILES).map(([name, hash]) =>
    fetch(new Request(name, { cache: 'no-cache' })).then(response => {
      if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
      return response.arrayBuffer().then(bytes => crypto.subtle.digest('SHA-256', bytes)
        .then(digest => {
          if (hex(digest) !== hash) throw new Error(`${name} is not this build's`);
          return [name, new Response(bytes, { headers: response.headers })];
        }));
    }));
  return Promise.all(fetched).then(files => caches.open(CACHE)
    .then(cache => Promise.all(files.map(([name, response]) => cache.put(name, response)))));
}

self.addEventListener('install', event => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});

// The older builds' caches deleted, and only theirs: another site on the same server
// keeps its own.
self.addEventListener('activate', event => {
  const older = name => name.startsWith('tessary-kite-') && name !== CACHE;
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(older).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The file of this build that the address names: the folder itself is index.html, as
// static servers answer it; '' for an address that is not the site's own.
function fileOf(url) {
  const scope = self.registration.scope;
  if (!url.startsWith(scope)) return '';
  const name = url.slice(scope.length).replace(/[?#].*/, '');
  if (name === '') return 'index.html';
  return Object.prototype.hasOwnProperty.call(FILES, name) ? name : '';
}

// A file missing from the cache (Cache Storage cleared while this worker stays) is
// fetched from the server, and the whole cache filled again beside it, once at a time.
let refilling = null;
function refill() {
  if (!refilling) refilling = fill().catch(() => {}).then(() => { refilling = null; });
  return refilling;
}

self.addEventListener('fetch', event => {
  const file = event.request.method === 'GET' ? fileOf(event.request.url) : '';
  if (!file) return;
  event.respondWith(caches.open(CACHE).then(cache => cache.match(file)).then(found => {
    if (found) return found;
    event.waitUntil(refill());
    return fetch(event.request);
  }));
});
