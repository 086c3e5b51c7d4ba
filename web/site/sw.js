// The page offline: on the first visit over http(s) this worker keeps the
// page's files (index.html, its scripts, the module, the manifest and
// icons) in a cache of their own build, and answers every later request for
// them from there, network or none.
//
// BUILD is written by web/make_service_worker.js: the kit's version, the
// hashes of the data compiled in (vle --version) and every file's SHA-256.
// A new build is a new worker with a new cache: it keeps a file only when
// its bytes are that build's, so a half-updated server or a stale copy on
// the way never puts an old module beside new scripts; it takes over when
// the pages of the old one are gone (or one of them asks it to), and then
// deletes the old cache.
"use strict";

const BUILD = /* BUILD */ null;

const fileUrl = (name) => new URL(name, self.registration.scope).href;

async function sha256(response) {
  const digest = await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer());
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, "0")).join("");
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(BUILD.cache);
    try {
      await Promise.all(Object.entries(BUILD.files).map(async ([name, digest]) => {
        // Revalidated with the server: a file the browser holds already
        // costs a "not modified".
        const response = await fetch(fileUrl(name), { cache: "no-cache" });
        if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
        if (await sha256(response) !== digest) throw new Error(`${name} is not the file of ${BUILD.cache}`);
        await cache.put(fileUrl(name), response);
      }));
    } catch (error) {
      await caches.delete(BUILD.cache);
      throw error;  // not installed: the worker before stays, with its files
    }
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith("vlekit-") && name !== BUILD.cache).map((name) => caches.delete(name)))));
});

// A page that was told of the new build asks it to take over now.
self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const scope = self.registration.scope;
  const url = new URL(request.url);
  url.search = url.hash = "";
  if (!url.href.startsWith(scope)) return;
  let name;
  try { name = decodeURIComponent(url.href.slice(scope.length)); } catch { return; }
  if (name === "" && request.mode === "navigate") name = "index.html";
  if (!Object.hasOwn(BUILD.files, name)) return;
  event.respondWith(caches.open(BUILD.cache)
    .then((cache) => cache.match(fileUrl(name)))
    .then((response) => response || fetch(request)));
});
