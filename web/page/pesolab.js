// SPDX-License-Identifier: GPL-3.0-or-later
// The page: draws the three windows from the layout data (pesolab-data.js,
// made by the core's code at build time), sends key presses and typed
// characters to the core and shows what it answers in the display and in
// modal boxes. No framework: a few DOM calls do all of it.
"use strict";

(() => {
  const TITLE_BAR = 22;
  const FRAME = 4;
  // The smallest touch target (WCAG 2.2) for which the exact layout is kept
  // on a wide screen; below it a grid layout fills the screen: upright, keys
  // at least PHONE_KEY square (an upright screen whose exact keys are
  // smaller, a tablet's, takes it too), on a short screen on its side at
  // least LANDSCAPE_KEY (the display shrinks for them).
  const EXACT_KEY = 24;
  const PHONE_KEY = 44;
  const LANDSCAPE_KEY = 40;
  const SHORT_SCREEN = 500;
  // The widest result the display shows, in its font's em: 13 characters and
  // " mmol", so that the phone layout's display always holds it whole.
  const RESULT_EMS = 10;
  const LONG_PRESS_MS = 500;

  // Where a policy requires Trusted Types, the page's sinks take only what
  // this policy passed: markup the page built itself (every text in it
  // escaped) and the URLs of its own scripts.
  const OWN_SCRIPTS = ["pesolab-core.js", "pesolab-core-wasm.js", "service-worker.js"];
  const trusted = (() => {
    const plain = { createHTML: (markup) => markup, createScriptURL: (url) => url };
    if (typeof window.trustedTypes !== "object" || window.trustedTypes === null) {
      return plain;
    }
    return window.trustedTypes.createPolicy("pesolab", {
      createHTML: plain.createHTML,
      createScriptURL: (url) => {
        if (!OWN_SCRIPTS.includes(url)) {
          throw new TypeError("not one of the page's scripts: " + url);
        }
        return url;
      },
    });
  })();

  // The smallest side of any key in a window's exact layout.
  function smallestKeySide(layout) {
    return Math.min(...layout.keys.map((key) => Math.min(key.box[2], key.box[3])));
  }

  // "," or "." from ?decimal=, else the separator of the browser's language.
  function decimalMark() {
    const asked = new URLSearchParams(location.search).get("decimal");
    if (asked === "," || asked === ".") {
      return asked;
    }
    try {
      const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      const decimal = parts.find((part) => part.type === "decimal");
      return decimal ? decimal.value : ".";
    } catch (error) {
      return ".";
    }
  }

  // The lab panel's fields take their own typing.
  function InLab(event) {
    return event.target instanceof Element && event.target.closest("#lab") !== null;
  }

  // Text for markup: in an element or in a double-quoted attribute.
  function escaped(text) {
    return String(text).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;",
                                                     "\"": "&quot;" })[c]);
  }

  function fontStyle(font) {
    return "font-family:" + font.family + ";font-size:" + font.pixels + "px;font-weight:" +
      (font.bold ? "bold" : "normal") + ";";
  }

  // A place [left, top] or a box [left, top, width, height].
  function boxStyle(box) {
    return "left:" + box[0] + "px;top:" + box[1] + "px;" +
      (box.length > 2 ? "width:" + box[2] + "px;height:" + box[3] + "px;" : "");
  }

  // The viewport's size, read where nothing of the page is left to lay out.
  function viewport() {
    return { width: document.documentElement.clientWidth, height: window.innerHeight };
  }

  class Page {
    // The main window, built from the page's data while the core loads; the
    // stage stays busy, and its windows unseen, until attach gives it the core.
    constructor(data) {
      this.layout = data.layout;
      this.menuEntries = data.menu;
      this.texts = new Map(Object.entries(data.texts));
      this.windows = {};
      this.keys = new Map();
      this.lastMainFocus = null;
      this.openBox = null;
      this.stage = document.getElementById("stage");
      this.viewport = viewport();
      this.hint = this.buildHint();
      this.restart = this.buildRestart();
      this.show("main");
      this.wireBoxes();
      this.wireHistory();
      // The captions are measured again once the page's fonts are in.
      if (document.fonts) {
        document.fonts.ready.then(() => this.fitToViewport());
      }
      window.addEventListener("resize", () => {
        this.viewport = viewport();
        this.fitToViewport();
      });
      this.mark = decimalMark();
    }

    // The calculator behind the keys: from here on they answer.
    attach(core) {
      this.core = core;
      this.calculator = new core.Calculator(this.mark);
      document.addEventListener("keydown", (event) => this.onKeyDown(event));
      // A button clicks on Space's release: not when the press was typing.
      document.addEventListener("keyup", (event) => {
        if (event.key === " " && this.spaceTyped) {
          this.spaceTyped = false;
          event.preventDefault();
        }
      });
      document.addEventListener("paste", (event) => this.onPaste(event));
      this.stage.removeAttribute("aria-busy");
      this.focusWindow();
    }

    // A window is built when it is first shown: the start builds only the main one.
    built(name) {
      if (!this.windows[name]) {
        this.windows[name] = this.buildWindow(name, this.layout.windows[name]);
      }
      return this.windows[name];
    }

    // A window as one piece of markup (the browser's parser builds it much
    // faster than element by element), its styles set through the CSSOM
    // (the page's policy refuses style attributes), its keys' events taken
    // by the client.
    buildWindow(name, layout) {
      const phone = layout.display ? pesolabPhoneLayout.places(layout) : null;
      const landscape = layout.display ? pesolabPhoneLayout.landscapePlaces(layout) : null;
      const grid = (control) => phone ? pesolabPhoneLayout.gridStyle(
        phone.places.get(control), landscape.places.get(control)) : "";
      // A hint that only repeats the control's name is no description: a
      // screen reader would read it twice.
      const hinted = (text, name) => " data-hint=\"" + escaped(text) + "\"" +
        (text !== name ? " aria-description=\"" + escaped(text) + "\"" : "") +
        (this.phone ? " title=\"" + escaped(text) + "\"" : "");
      // The client's children, each its markup and its style.
      const parts = [];
      const styles = [];
      if (layout.display) {
        const display = layout.display;
        parts.push("<div class=\"display\" id=\"" + escaped(display.control) +
                   "\" role=\"status\" aria-live=\"polite\" aria-label=\"Visor\"></div>");
        styles.push(boxStyle(display.box) + fontStyle(display.font) + "color:" + display.colour +
                    ";background:" + display.background + ";" + grid(display.control));
        // What is typed but not keyed yet, and why a typed character was
        // refused: in the gap under the display, hidden when empty.
        const [left, top, , height] = display.box;
        parts.push("<div id=\"pending\" role=\"status\" hidden></div>");
        styles.push(boxStyle([left, top + height]) + "max-width:" + (layout.width - 2 * left) + "px;" +
                    grid(display.control));
      }
      for (const label of layout.labels) {
        const key = layout.textSection + "." + label.control;
        const text = label.text !== "" ? label.text : this.texts.get(key) || "";
        parts.push("<span class=\"label\" id=\"" + escaped(layout.control + "-" + label.control) +
                   "\"" + (label.hinted ? hinted(this.texts.get(key + ".hint") || "", text) : "") + ">" +
                   escaped(text) + "</span>");
        styles.push(boxStyle([label.left, label.top]) + fontStyle(label.font) +
                    (label.colour ? "color:" + label.colour + ";" : "") + grid(label.control));
      }
      for (const key of layout.keys) {
        const id = layout.control === "PesolabForm001" ? key.control
                                                       : layout.control + "-" + key.control;
        const named = key.name !== "" && key.name !== key.caption;
        parts.push("<button type=\"button\" class=\"key\" id=\"" + escaped(id) + "\"" +
                   (key.hint !== "" ? hinted(key.hint, named ? key.name : key.caption) : "") +
                   (named ? " aria-label=\"" + escaped(key.name) + "\"" : "") + ">" +
                   escaped(key.caption) + "</button>");
        styles.push(boxStyle(key.box) + fontStyle(key.font) + "color:" + (key.colour || "inherit") +
                    ";" + grid(key.control));
      }
      this.restart.insertAdjacentHTML("beforebegin", trusted.createHTML(
        "<div class=\"scaler\" hidden><section class=\"window\" id=\"" + escaped(layout.control) +
        "\" aria-label=\"" + escaped(layout.caption.trim()) + "\"><div class=\"titlebar\">" +
        escaped(layout.caption) + "</div><div class=\"client\">" + parts.join("") +
        "</div></section></div>"));
      const scaler = this.restart.previousElementSibling;
      const frame = scaler.firstElementChild;
      const client = frame.lastElementChild;
      client.style.cssText = "width:" + layout.width + "px;height:" + layout.height +
        "px;background:" + (layout.background || "#d4d0c8") + ";color:" +
        (layout.textColour || "#000") + ";" + fontStyle(layout.font) +
        (phone ? "--upright-rows:" + phone.keyRows + ";--landscape-rows:" + landscape.keyRows +
                 ";" : "");
      [...client.children].forEach((element, i) => { element.style.cssText = styles[i]; });
      if (layout.display) {
        this.display = document.getElementById(layout.display.control);
        this.pending = document.getElementById("pending");
      }
      const keys = new Map();
      client.querySelectorAll(".key").forEach((button, i) => {
        keys.set(button, layout.keys[i]);
        this.keys.set(button.id, button);
      });
      this.wireHints(client);
      client.addEventListener("click", (event) => {
        const key = keys.get(event.target.closest(".key"));
        if (key) {
          this.onKey(key);
        }
      });
      if (name === "main") {
        client.addEventListener("focusin", (event) => {
          if (keys.has(event.target)) {
            this.lastMainFocus = event.target;
          }
        });
      }
      return { scaler, frame, client, layout, landscape, firstKey: client.querySelector(".key") };
    }

    // A hint shows where the pointer has rested on its control for the
    // layout's delay, in the layout's colours, as the desktop toolkit's does.
    // A finger shows it by resting on the control; that press is then no click.
    // Each control with a hint ([data-hint]) keeps its own timer and press.
    wireHints(client) {
      const states = new Map();
      const on = (type, handle) => client.addEventListener(type, (event) => {
        const element = event.target instanceof Element ? event.target.closest("[data-hint]") : null;
        if (element && client.contains(element)) {
          if (!states.has(element)) {
            states.set(element, { timer: null, at: null, longPressed: false });
          }
          handle(event, element, states.get(element));
        }
      });
      const showAt = (element, x, y) => {
        this.hint.textContent = element.dataset.hint;
        this.hint.hidden = false;
        const room = document.documentElement.clientWidth - this.hint.offsetWidth;
        this.hint.style.left = Math.max(0, Math.min(x, room)) + "px";
        this.hint.style.top = y + 20 + "px";
      };
      const hide = (state) => {
        clearTimeout(state.timer);
        state.timer = null;
        this.hint.hidden = true;
      };
      // The click that ends a long press is no key press: this listener
      // comes before the client's key clicks.
      on("click", (event, element, state) => {
        if (state.longPressed) {
          state.longPressed = false;
          event.stopImmediatePropagation();
          setTimeout(() => hide(state), 1500);
        }
      });
      on("pointermove", (event, element, state) => {
        if (event.pointerType === "touch" || !this.hint.hidden) {
          return;
        }
        state.at = [event.clientX, event.clientY];
        clearTimeout(state.timer);
        state.timer = setTimeout(() => showAt(element, state.at[0], state.at[1]),
                                 this.layout.hint.delayMs);
      });
      // The pointer leaving the control (out of it, not into a part of it).
      on("pointerout", (event, element, state) => {
        if (!(event.relatedTarget instanceof Node && element.contains(event.relatedTarget))) {
          hide(state);
        }
      });
      on("pointerdown", (event, element, state) => {
        hide(state);
        state.longPressed = false;
        if (event.pointerType === "touch") {
          const box = element.getBoundingClientRect();
          state.timer = setTimeout(() => {
            state.longPressed = true;
            showAt(element, box.left, box.top - 56);
          }, LONG_PRESS_MS);
        }
      });
      on("pointerup", (event, element, state) => clearTimeout(state.timer));
      on("pointercancel", (event, element, state) => hide(state));
      on("contextmenu", (event, element, state) => {
        if (state.longPressed) {
          event.preventDefault();
        }
      });
    }

    buildHint() {
      const hint = document.createElement("div");
      hint.id = "hint";
      hint.setAttribute("role", "tooltip");
      hint.hidden = true;
      hint.style.background = this.layout.hint.background;
      hint.style.color = this.layout.hint.colour;
      document.body.append(hint);
      return hint;
    }

    buildRestart() {
      const button = document.createElement("button");
      button.type = "button";
      button.id = "restart";
      button.textContent = "Recomeçar";
      button.hidden = true;
      button.addEventListener("click", () => this.startAfresh());
      this.stage.append(button);
      return button;
    }

    // Shows one window (or none: the calculator has ended), as the desktop does.
    show(name) {
      if (name !== null) {
        this.built(name);
      }
      for (const [other, win] of Object.entries(this.windows)) {
        win.scaler.hidden = other !== name;
      }
      this.restart.hidden = name !== null;
      this.current = name;
      document.title = name === null ? this.layout.windows.main.caption
                                     : this.windows[name].layout.caption.trim();
      this.fitToViewport();
      if (this.calculator) {
        this.focusWindow();
      }
    }

    focusWindow() {
      if (this.current === null) {
        this.restart.focus();
        return;
      }
      const win = this.windows[this.current];
      const focus = this.current === "main" && this.lastMainFocus ? this.lastMainFocus
                                                                  : win.firstKey;
      if (focus) {
        focus.focus({ preventScroll: true });
      }
    }

    // The scale at which a window's exact layout fits the browser window.
    exactScale(layout) {
      const width = layout.width + FRAME;
      const height = layout.height + TITLE_BAR + FRAME;
      // The whole window in view where the screen allows; on a narrow screen
      // its width counts, and the page scrolls.
      const across = (this.viewport.width - 16) / width;
      const down = (this.viewport.height - 16) / height;
      return Math.min(2, Math.max(across < 1 ? across : Math.min(across, down), 0.3));
    }

    // The main window's layout for the browser window: "exact" (each window
    // scaled as a whole, keeping its proportions) where its keys stay large
    // enough to touch, else a grid that fills the screen, "upright" or
    // "landscape".
    layoutFor() {
      const main = this.layout.windows.main;
      const exactKey = this.exactScale(main) * smallestKeySide(main);
      const { width, height } = this.viewport;
      if (height >= width) {
        return exactKey < PHONE_KEY ? "upright" : "exact";
      }
      return exactKey < EXACT_KEY || (height < SHORT_SCREEN && exactKey < LANDSCAPE_KEY)
        ? "landscape" : "exact";
    }

    fitToViewport() {
      if (this.current === null || this.current === undefined) {
        return;
      }
      const mode = this.layoutFor();
      const phone = mode !== "exact";
      document.body.classList.toggle("landscape", mode === "landscape");
      if (phone !== this.phone) {
        this.phone = phone;
        document.body.classList.toggle("phone", phone);
        for (const element of document.querySelectorAll("[data-hint]")) {
          if (phone) {
            element.title = element.dataset.hint;
          } else {
            element.removeAttribute("title");
          }
        }
      }
      const win = this.windows[this.current];
      this.fitCaptions(win, false);
      document.documentElement.style.scrollPaddingTop = "";
      if (phone) {
        win.frame.style.transform = "";
        win.scaler.style.width = "";
        win.scaler.style.height = "";
        if (win.layout.display) {
          this.fitPhoneDisplay(win, mode);
        }
        this.fitCaptions(win, true);
        return;
      }
      const scale = this.exactScale(win.layout);
      win.frame.style.transform = "scale(" + scale + ")";
      win.scaler.style.width = (win.layout.width + FRAME) * scale + "px";
      win.scaler.style.height = (win.layout.height + TITLE_BAR + FRAME) * scale + "px";
    }

    // The display's font as large as the layout's where the widest result
    // still fits on its one line and, on a phone on its side, where the key
    // rows under it keep LANDSCAPE_KEY.
    fitPhoneDisplay(win, mode) {
      const inner = this.display.clientWidth - 8;
      let pixels = Math.min(win.layout.display.font.pixels, Math.floor(inner / RESULT_EMS));
      let labelWidth = win.client.clientWidth - 8;
      if (mode === "landscape") {
        // The client's padding, the display's margins and padding, and each
        // key row's margins.
        const room = this.viewport.height - 4 - 12 - win.landscape.stackedRows * (LANDSCAPE_KEY + 3);
        pixels = Math.max(12, Math.min(pixels, Math.floor(room / 1.15)));
        labelWidth = labelWidth * win.landscape.labelShare;
      }
      win.client.style.setProperty("--display-size", pixels + "px");
      win.client.style.setProperty("--phone-key", (mode === "landscape" ? 0 : PHONE_KEY) + "px");
      // The typed line keeps to the display's lower corner while it stays in
      // view, and what scrolls into view (a focused key) stops under it.
      win.client.style.setProperty("--pending-top", this.display.offsetHeight - 20 + "px");
      document.documentElement.style.scrollPaddingTop =
        mode === "landscape" ? "" : this.display.offsetHeight + 8 + "px";
      pesolabPhoneLayout.centreLabels(win.layout, [...win.client.querySelectorAll(".label")],
                                      labelWidth);
    }

    // On a grid, a caption wider than its key (a narrow screen, or fonts
    // other than the page's) gets a smaller font until it fits whole; the
    // exact layout keeps the layout's fonts.
    fitCaptions(win, shrink) {
      const keys = [...win.client.querySelectorAll(".key")];
      keys.forEach((key, i) => { key.style.fontSize = win.layout.keys[i].font.pixels + "px"; });
      if (!shrink) {
        return;
      }
      // All measured first: one layout pass, not one for each key.
      const widths = keys.map((key) => [key.scrollWidth, key.clientWidth]);
      keys.forEach((key, i) => {
        const [needed, room] = widths[i];
        if (needed > room && room > 0) {
          const pixels = win.layout.keys[i].font.pixels;
          key.style.fontSize = Math.max(8, Math.floor(pixels * room / needed) - 1) + "px";
        }
      });
    }

    startAfresh() {
      this.calculator.delete();
      this.calculator = new this.core.Calculator(this.mark);
      this.display.textContent = "";
      this.pending.hidden = true;
      this.typing = false;
      this.lastMainFocus = null;
      this.show("main");
    }

    onKey(key) {
      if (key.key) {
        this.apply(this.calculator.press(key.key));
        return;
      }
      const moves = { credits: "credits", notice: "notice", main: "main", end: null };
      if (key.flow in moves) {
        this.show(moves[key.flow]);
      }
    }

    // Typing on the main window follows the desktop program's keyboard rules.
    onKeyDown(event) {
      if (InLab(event)) {
        return;
      }
      if (this.openBox) {
        if (event.key === "c" && (event.ctrlKey || event.metaKey) && this.openBox === "message") {
          this.copyDisplay(event);
        }
        return;
      }
      if (this.current !== "main" || event.altKey || !this.core) {
        return;
      }
      // The desktop program's keyboard map, from the core.
      const control = event.ctrlKey || event.metaKey;
      const action = this.core.keyAction(event.key, control, event.altKey, event.shiftKey,
                                         this.typing);
      const entry = this.menuEntries.find((e) => e.action === action);
      if (action === "endTyping") {
        // The focus moves: Enter and Space press the key it reaches.
        this.typing = false;
        this.calculator.endTyping();
      } else if (action === "enter") {
        // After typing, Enter gives the molar mass (or keys the collected
        // formula), never the focused key.
        event.preventDefault();
        if (!event.repeat) {
          this.apply(this.calculator.enter());
        }
      } else if (action === "typeSpace") {
        event.preventDefault();
        this.spaceTyped = true;
        this.apply(this.calculator.type(32));
      } else if (action === "backspace") {
        event.preventDefault();
        this.apply(this.calculator.backspace());
      } else if (action === "escape") {
        event.preventDefault();
        this.apply(this.calculator.escape());
      } else if (action === "paste") {
        // The browser's paste event brings the text (onPaste).
      } else if (entry && entry.action === "copy") {
        this.copyDisplay(event);
      } else if (entry) {
        // The display's menu entries keep their desktop shortcuts, the
        // browser's own use of them (history, address bar) given up here.
        event.preventDefault();
        this.choose(entry);
      } else if (!control && event.key !== " " && [...event.key].length === 1) {
        // Space after a click presses the focused key.
        event.preventDefault();
        this.spaceTyped = false;
        this.apply(this.calculator.type(event.key.codePointAt(0)));
      }
    }

    // Ctrl+V types the pasted formula, as on the desktop.
    onPaste(event) {
      if (InLab(event) || this.openBox || this.current !== "main" || !event.clipboardData) {
        return;
      }
      event.preventDefault();
      this.apply(this.calculator.paste(event.clipboardData.getData("text/plain")));
    }

    copyDisplay(event) {
      if (String(window.getSelection()) !== "" || this.display.textContent === "") {
        return;
      }
      event.preventDefault();
      if (navigator.clipboard) {
        navigator.clipboard.writeText(this.display.textContent).catch(() => {});
      }
    }

    // Shows what the core did; a box it left open waits for its answer.
    apply(replyText) {
      const reply = JSON.parse(replyText);
      this.showWorkFailed(reply.failed === true);
      if (typeof reply.display !== "string") {
        return;
      }
      this.display.textContent = reply.display;
      this.typing = reply.typing;
      const line = reply.pending !== "" ? reply.pending : reply.note;
      // A long formula shows its end, where the typing goes on; a refused
      // one its start, where the mark and the note are.
      const long = reply.pending.length > 60 && !reply.refused;
      this.pending.textContent = long ? "…" + line.slice(-59) : line;
      this.pending.classList.toggle("note", reply.pending === "" || reply.refused === true);
      this.pending.hidden = line === "";
      if (reply.beep) {
        this.display.classList.remove("beep");
        void this.display.offsetWidth;
        this.display.classList.add("beep");
        setTimeout(() => this.display.classList.remove("beep"), 120);
      }
      if (reply.key) {
        const button = this.keys.get(reply.key);
        if (button) {
          button.classList.add("pressed");
          setTimeout(() => button.classList.remove("pressed"), 100);
        }
      }
      if (!reply.boxOpen) {
        return;
      }
      // After failed work the box from before it is open again.
      const box = reply.events.length > 0 ? reply.events[reply.events.length - 1] : this.lastBox;
      this.lastBox = box;
      if (box.kind === "ask") {
        this.ask(box);
      } else {
        this.message(box);
      }
    }

    wireBoxes() {
      this.messageBox = document.getElementById("message-box");
      this.inputBox = document.getElementById("input-box");
      this.inputEdit = document.getElementById("input-edit");
      this.inputEdit.maxLength = this.layout.inputBox.maxLength;
      const closeMessage = (event) => {
        event.preventDefault();
        this.answer(this.messageBox, true, "");
      };
      document.getElementById("message-ok").addEventListener("click", closeMessage);
      // Escape closes a message box as its OK does, and cancels the input box.
      this.messageBox.addEventListener("cancel", closeMessage);
      document.getElementById("input-form").addEventListener("submit", (event) => {
        event.preventDefault();
        this.answer(this.inputBox, true, this.inputEdit.value);
      });
      const cancelInput = (event) => {
        event.preventDefault();
        this.answer(this.inputBox, false, "");
      };
      document.getElementById("input-cancel").addEventListener("click", cancelInput);
      const point = document.getElementById("input-point");
      // The edit line keeps the focus, and a phone its keypad.
      point.addEventListener("pointerdown", (event) => event.preventDefault());
      point.addEventListener("click", () => this.typePoint());
      this.inputBox.addEventListener("cancel", cancelInput);
    }

    // The display's menu ("Copiar", "Histórico...") on a right click or a
    // long press, and the history of this visit's results, as on the desktop.
    wireHistory() {
      this.historyBox = document.getElementById("history-box");
      this.menu = document.getElementById("display-menu");
      const openMenu = (x, y) => {
        if (this.openBox) {
          return;
        }
        this.menu.hidden = false;
        const room = document.documentElement.clientWidth - this.menu.offsetWidth;
        this.menu.style.left = Math.max(0, Math.min(x, room)) + "px";
        this.menu.style.top = y + "px";
        this.menu.querySelector("button").focus();
      };
      this.display.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        openMenu(event.clientX, event.clientY);
      });
      let timer = null;
      this.display.addEventListener("pointerdown", (event) => {
        if (event.pointerType === "touch") {
          const at = [event.clientX, event.clientY];
          timer = setTimeout(() => openMenu(at[0], at[1]), LONG_PRESS_MS);
        }
      });
      for (const type of ["pointerup", "pointercancel", "pointerleave"]) {
        this.display.addEventListener(type, () => clearTimeout(timer));
      }
      const closeMenu = () => { this.menu.hidden = true; };
      document.addEventListener("pointerdown", (event) => {
        if (!this.menu.contains(event.target)) {
          closeMenu();
        }
      });
      this.menu.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
          event.stopPropagation();
          closeMenu();
        }
      });
      // The entries in the desktop program's order, from the shared menu
      // table; each shows its Ctrl shortcut.
      for (const entry of this.menuEntries) {
        const button = document.createElement("button");
        button.type = "button";
        button.setAttribute("role", "menuitem");
        button.id = "menu-" + entry.action;
        const text = document.createElement("span");
        text.className = "menu-text";
        text.textContent = entry.text;
        button.append(text);
        if (entry.shortcut) {
          const keys = document.createElement("kbd");
          keys.textContent = "Ctrl+" + entry.shortcut;
          button.append(keys);
          button.setAttribute("aria-keyshortcuts", "Control+" + entry.shortcut);
        }
        button.addEventListener("click", () => {
          closeMenu();
          this.choose(entry);
        });
        this.menu.append(button);
      }
      document.getElementById("history-copy").addEventListener("click", () => {
        this.writeClipboard(this.calculator.historyText());
      });
      document.getElementById("history-clear").addEventListener("click", () => {
        this.calculator.clearHistory();
        this.fillHistory();
      });
      const closeHistory = (event) => {
        event.preventDefault();
        this.historyBox.close();
        this.openBox = null;
        if (this.lastMainFocus) {
          this.lastMainFocus.focus({ preventScroll: true });
        }
      };
      document.getElementById("history-close").addEventListener("click", closeHistory);
      this.historyBox.addEventListener("cancel", closeHistory);
    }

    fillHistory() {
      const rows = JSON.parse(this.calculator.history()).map((row) => {
        const line = document.createElement("tr");
        for (const text of [row.time, row.formula, row.molarMass, row.amount, row.amountUnit,
                            row.result, row.resultUnit]) {
          const cell = document.createElement("td");
          cell.textContent = text;
          line.append(cell);
        }
        return line;
      });
      const body = this.historyBox.querySelector("tbody");
      body.textContent = "";
      body.append(...rows);
    }

    // A menu entry chosen, or its shortcut.
    choose(entry) {
      if (entry.action === "copy") {
        this.writeClipboard(this.display.textContent);
      } else if (entry.action === "history") {
        this.showHistory();
      } else if (entry.action === "lab") {
        if (this.lab && this.lab.panel.hidden && !this.openBox) {
          this.lab.toggle();
        }
      } else if (entry.key && !this.openBox && this.current === "main" && this.calculator) {
        this.apply(this.calculator.press(entry.key));
      }
    }

    showHistory() {
      if (this.openBox || this.current !== "main") {
        return;
      }
      this.fillHistory();
      this.openBox = "history";
      this.historyBox.showModal();
      const rows = this.historyBox.querySelector(".history-rows");
      rows.scrollTop = rows.scrollHeight;
      document.getElementById("history-close").focus();
    }

    writeClipboard(text) {
      if (text !== "" && navigator.clipboard) {
        navigator.clipboard.writeText(text).catch(() => {});
      }
    }

    // "." where the caret is, within the edit line's length.
    typePoint() {
      const edit = this.inputEdit;
      const start = edit.selectionStart === null ? edit.value.length : edit.selectionStart;
      const end = edit.selectionEnd === null ? start : edit.selectionEnd;
      if (edit.maxLength < 0 || edit.value.length - (end - start) < edit.maxLength) {
        edit.setRangeText(".", start, end, "end");
        edit.dispatchEvent(new Event("input", { bubbles: true }));
      }
      edit.focus();
    }

    // Work the core could not finish (memory ran out, say) changed nothing:
    // the page says so until the next work succeeds.
    showWorkFailed(failed) {
      let notice = document.getElementById("work-failed");
      if (!notice && failed) {
        notice = document.createElement("p");
        notice.id = "work-failed";
        notice.setAttribute("role", "alert");
        notice.textContent = "O Pesolab não conseguiu concluir a última operação (falta de " +
          "memória ou erro interno); a calculadora continua como estava antes dela.";
        document.body.append(notice);
      }
      if (notice) {
        notice.hidden = !failed;
      }
    }

    message(box) {
      document.getElementById("message-caption").textContent = box.caption;
      document.getElementById("message-text").textContent = box.text;
      // A note to write a result down is read with the result, which the
      // display behind the box shows; the box's own text stays the note.
      document.getElementById("message-result").textContent =
        box.result === true ? this.display.textContent : "";
      this.messageBox.querySelector(".box-icon").dataset.kind = box.kind;
      this.messageBox.dataset.kind = box.kind;
      this.openBox = "message";
      this.messageBox.showModal();
      document.getElementById("message-ok").focus();
    }

    ask(box) {
      document.getElementById("input-caption").textContent = box.caption;
      document.getElementById("input-prompt").textContent = box.text;
      this.inputEdit.value = box.default;
      this.openBox = "input";
      this.inputBox.showModal();
      this.inputEdit.focus();
      this.inputEdit.select();
    }

    answer(dialog, ok, text) {
      if (!dialog.open) {
        return;
      }
      dialog.close();
      this.openBox = null;
      this.apply(this.calculator.answer(ok, text));
      if (!this.openBox && this.current === "main" && this.lastMainFocus) {
        this.lastMainFocus.focus({ preventScroll: true });
      }
    }
  }

  // A page that cannot start says so instead of staying blank.
  function fail(text) {
    const stage = document.getElementById("stage");
    const message = document.createElement("p");
    message.id = "failure";
    message.setAttribute("role", "alert");
    message.textContent = text;
    stage.textContent = "";
    stage.append(message);
    stage.removeAttribute("aria-busy");
  }

  const data = window.pesolabPageData;
  if (typeof data !== "object") {
    fail("O Pesolab não pôde ser carregado: o arquivo pesolab-data.js falta ao lado desta " +
         "página ou está danificado; copie-o de novo.");
    return;
  }

  // The calculator is WebAssembly: a browser without it (or with it turned off) is told so.
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("O Pesolab precisa de WebAssembly, que este navegador não tem ou tem desligado: " +
         "ligue-o nas configurações do navegador ou abra a página noutro navegador.");
    return;
  }

  // Served over http(s), the page installs as an app and works offline; a
  // page opened as a file has neither (browsers refuse both there).
  if (/^https?:$/.test(location.protocol)) {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "pesolab.webmanifest";
    document.head.append(manifest);
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register(trusted.createScriptURL("service-worker.js")).catch(() => {});
    }
  }

  const update = " Atualize o navegador: o Pesolab funciona a partir do " + data.browsers + ".";
  // The boxes are modal dialogs; without them the first box would stop the page.
  if (typeof HTMLDialogElement !== "function" ||
      typeof HTMLDialogElement.prototype.showModal !== "function") {
    fail("Este navegador não tem o elemento <dialog>, com que o Pesolab mostra as suas " +
         "caixas de mensagem." + update);
    return;
  }

  // The core, run before this script (pesolab-core.js comes first), starts
  // at once: it decodes and compiles while the main window is built.
  if (typeof PesolabCore === "function") {
    // The reason the core stopped, without the advice its loader adds for
    // whoever built it.
    let stopped = null;
    const core = PesolabCore({ onAbort: (reason) => { stopped = reason; },
                               embeddedScript: (url) => trusted.createScriptURL(url) });
    const page = new Page(data);
    performance.mark("pesolab-built");
    core.then((loaded) => {
      performance.mark("pesolab-core-ready");
      page.attach(loaded);
      window.pesolabPage = page;
      if (typeof window.PesolabLab === "function") {
        page.lab = new window.PesolabLab(loaded, page, data.lab);
      }
      // The first frame in which the keys can be clicked.
      requestAnimationFrame(() => {
        window.pesolabClickableAt = performance.now();
        document.body.dataset.ready = "true";
      });
    }).catch((error) => {
      if (error && error.missingFile) {
        fail("O Pesolab não pôde ser carregado: falta o arquivo " + error.missingFile +
             " ao lado desta página.");
        return;
      }
      fail("O Pesolab não pôde ser iniciado neste navegador (" + (stopped || error) + ").");
    });
    return;
  }

  // No core: loaded once more from here, a file that is missing is told
  // apart from one that is there but does not run: cut short, or written in
  // JavaScript newer than the browser's (which then lacks that edition's
  // built-ins too, replaceAll among them).
  const script = document.createElement("script");
  script.src = trusted.createScriptURL("pesolab-core.js");
  script.addEventListener("error", () => {
    fail("O Pesolab não pôde ser carregado: falta o arquivo pesolab-core.js ao lado desta página.");
  });
  script.addEventListener("load", () => {
    if (typeof String.prototype.replaceAll !== "function") {
      fail("Este navegador é antigo demais para o Pesolab: não entende o JavaScript de " +
           "pesolab-core.js." + update);
      return;
    }
    fail("O Pesolab não pôde ser carregado: o arquivo pesolab-core.js está danificado " +
         "(incompleto ou alterado); copie-o de novo ao lado desta página.");
  });
  document.body.append(script);
})();
