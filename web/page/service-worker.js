// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's own files, and nothing else, so that a page once opened
// over http(s) opens again without a network. The network comes first, so
// that a newer page shows as soon as the server has it; the kept copy
// answers when the network does not.
"use strict";

const CACHE = "pesolab";
// What the page runs from, kept as the worker installs.
const RUN_FILES = [
  "./", "index.html", "pesolab-fonts.css", "pesolab.css", "pesolab-data.js", "pesolab-core.js",
  "pesolab-core.wasm", "phone-layout.js", "lab.js", "pesolab.js",
];
// The app's description and icons, kept when the browser first asks for
// them (when it installs the app): a visit that installs nothing does not
// download them.
const APP_FILES = [
  "pesolab.webmanifest", "icons/pesolab-192.png", "icons/pesolab-512.png",
  "icons/pesolab-maskable-512.png", "icons/application.svg",
];
const OWN = new Set(RUN_FILES.concat(APP_FILES).map(
  (file) => new URL(file, self.registration.scope).href));

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(RUN_FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  url.search = "";  // ?decimal=, for one
  if (event.request.method !== "GET" || !OWN.has(url.href)) {
    return;
  }
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(url.href, copy)));
    }
    return response;
  }).catch(() => caches.match(url.href).then((kept) => kept || Response.error())));
});
