// SPDX-License-Identifier: GPL-3.0-or-later
// The core's script face, after emscripten's loader in pesolab-core.js:
// PesolabCore(options) loads and compiles pesolab-core.wasm and resolves to
// { Calculator, keys(), keyAction(...), labTab(...) }, each method one of the core's calls
// (kPageCalls in web/wasm/bindings.cpp) with its texts written into the
// core's memory and its JSON reply read back.
//
// Over http(s) the WebAssembly compiles while it downloads. A page opened
// otherwise (as a file) may not fetch it: there options.embeddedScript(name)
// gives the address of pesolab-core-wasm.js, the same WebAssembly as text,
// which is loaded instead.
var PesolabCore = ((loader) => {
  "use strict";

  const WASM = "pesolab-core.wasm";
  const EMBEDDED = "pesolab-core-wasm.js";

  // The WebAssembly from its embedded copy, as bytes.
  function embeddedWasm(scriptUrl) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = scriptUrl(EMBEDDED);
      script.addEventListener("load", () => {
        const text = window.pesolabCoreWasm;
        if (typeof text !== "string") {
          reject(new Error(EMBEDDED + " holds no WebAssembly"));
          return;
        }
        const binary = atob(text);
        const bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; ++i) {
          bytes[i] = binary.charCodeAt(i);
        }
        resolve(bytes);
      });
      script.addEventListener("error", () => {
        reject(Object.assign(new Error("no " + EMBEDDED), { missingFile: EMBEDDED }));
      });
      document.head.append(script);
    });
  }

  // The calls on one PageCore of the core (a number, its address), each by
  // its number in the core's table of calls.
  function exchange(module, core) {
    const decoder = new TextDecoder();
    return (index, args) => {
      const texts = args.map(String);
      const units = texts.reduce((sum, text) => sum + text.length, 0);
      const at = module._pesolab_arguments(core, texts.length, units);
      const lengths = new Uint32Array(module.HEAPU8.buffer, at, texts.length);
      const written = new Uint16Array(module.HEAPU8.buffer, at + 4 * texts.length, units);
      let next = 0;
      texts.forEach((text, i) => {
        lengths[i] = text.length;
        for (let j = 0; j < text.length; ++j) {
          written[next++] = text.charCodeAt(j);
        }
      });
      const reply = module._pesolab_call(core, index);
      return decoder.decode(module.HEAPU8.subarray(reply, reply + module._pesolab_reply_size(core)));
    };
  }

  // The time of day, the last text of every calculator's call, for the
  // history's rows.
  function clock() {
    const now = new Date();
    return [now.getHours(), now.getMinutes(), now.getSeconds()]
      .map((part) => String(part).padStart(2, "0")).join(":");
  }

  // Each call of the core's table a method: a calculator's on Calculator,
  // the others on the core.
  function api(module) {
    const shared = exchange(module, module._pesolab_core_new());
    // Past the table's end, the table itself.
    const calls = JSON.parse(shared(0xFFFFFFFF, []));
    const index = (name) => calls.findIndex((call) => call.name === name);
    class Calculator {
      constructor(decimalMark) {
        this.core = module._pesolab_core_new();
        this.call = exchange(module, this.core);
        this.call(index("calculator"), [decimalMark]);
      }

      delete() {
        module._pesolab_core_delete(this.core);
      }
    }
    const core = { Calculator };
    calls.forEach((call, at) => {
      if (call.calculator) {
        Calculator.prototype[call.name] = function forward(...args) {
          return this.call(at, args.concat(clock()));
        };
      } else if (call.name !== "calculator") {
        core[call.name] = (...args) => shared(at, args);
      }
    });
    return core;
  }

  // The WebAssembly compiled and instantiated with the loader's imports:
  // over http(s) as it downloads, started at once, so that it compiles while
  // the page builds its windows; otherwise from its embedded copy.
  return (options = {}) => {
    let failed;
    const failure = new Promise((resolve, reject) => { failed = reject; });
    const served = /^https?:$/.test(location.protocol) || !options.embeddedScript;
    const source = served ? fetch(WASM, { credentials: "same-origin" })
                          : embeddedWasm(options.embeddedScript);
    const settings = {
      onAbort: options.onAbort,
      instantiateWasm: (imports, receive) => {
        (served ? WebAssembly.instantiateStreaming(source, imports)
                : source.then((bytes) => WebAssembly.instantiate(bytes, imports)))
          .then((result) => receive(result.instance), failed);
        return {};
      },
    };
    return Promise.race([loader(settings), failure]).then(api);
  };
})(PesolabCore);
