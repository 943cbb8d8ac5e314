// The page's service worker: keeps the site's files in a cache of its own and answers
// from it first, so that the page runs without a network once it has been opened. The
// cache's name comes from the files' content (written here at build time by
// web_service_worker.py): a new build installs beside the old one, and once it is
// active the old cache is deleted.
'use strict';
const CACHE = '@KITE_CACHE@';
const FILES = @KITE_FILES@;

self.addEventListener('install', event => {
  // Fetched anew, past the browser's own cache, so that the files are this build's.
  event.waitUntil(caches.open(CACHE)
    .then(cache => cache.addAll(FILES.map(file => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name !== CACHE).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The folder's own address is its index.html, as static servers answer it.
function cached(request) {
  return caches.open(CACHE).then(cache => cache.match(request, { ignoreSearch: true })
    .then(found => found || (request.mode === 'navigate' && new URL(request.url).pathname
      .endsWith('/') ? cache.match('index.html') : undefined)));
}

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  event.respondWith(cached(event.request).then(found => found || fetch(event.request)));
});
