// SPDX-License-Identifier: GPL-3.0-or-later
// The core's WebAssembly as a script, for a page opened as a file (which
// may not fetch it): window.pesolabCoreWasm, its bytes in base64.
//   embed-wasm.js CORE.wasm OUTPUT.js
"use strict";

const fs = require("fs");

const [wasm, output] = process.argv.slice(2);
if (!wasm || !output) {
  console.error("usage: embed-wasm.js CORE.wasm OUTPUT.js");
  process.exit(2);
}
fs.writeFileSync(output, "window.pesolabCoreWasm = \"" +
  fs.readFileSync(wasm).toString("base64") + "\";\n");
