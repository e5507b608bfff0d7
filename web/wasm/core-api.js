// SPDX-License-Identifier: GPL-3.0-or-later
// The core's script face, after emscripten's loader in pesolab-core.js:
// PesolabCore(options) loads and compiles pesolab-core.wasm and resolves to
// { Calculator, keys(), labComposition(...), labSolution(...),
// labDilution(...), labEmpirical(...) }, each call a C function of
// web/wasm/bindings.cpp with its texts written into the core's memory and
// its JSON reply read back.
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

  // The calls on one PageCore of the core (a number, its address).
  function exchange(module, core) {
    const decoder = new TextDecoder();
    return (name, args) => {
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
      const reply = module["_pesolab_" + name](core);
      return decoder.decode(module.HEAPU8.subarray(reply, reply + module._pesolab_reply_size(core)));
    };
  }

  // The page's names for the C functions.
  const CALCULATOR = {
    press: "press", type: "type", backspace: "backspace", escape: "escape", enter: "enter",
    endTyping: "end_typing", paste: "paste", answer: "answer", reply: "reply",
    history: "history", clearHistory: "clear_history", historyText: "history_text",
  };
  const LAB = {
    keys: "keys", labComposition: "lab_composition", labSolution: "lab_solution",
    labDilution: "lab_dilution", labEmpirical: "lab_empirical",
  };

  function api(module) {
    const shared = exchange(module, module._pesolab_core_new());
    class Calculator {
      constructor(decimalMark) {
        this.core = module._pesolab_core_new();
        this.call = exchange(module, this.core);
        this.call("calculator", [decimalMark]);
      }

      delete() {
        module._pesolab_core_delete(this.core);
      }
    }
    // Each call with the time of day last, for the history's rows.
    const clock = () => {
      const now = new Date();
      return [now.getHours(), now.getMinutes(), now.getSeconds()]
        .map((part) => String(part).padStart(2, "0")).join(":");
    };
    for (const [method, name] of Object.entries(CALCULATOR)) {
      Calculator.prototype[method] = function forward(...args) {
        return this.call(name, args.concat(clock()));
      };
    }
    const core = { Calculator };
    for (const [method, name] of Object.entries(LAB)) {
      core[method] = (...args) => shared(name, args);
    }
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
