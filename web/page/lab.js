// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel beside the calculator: the desktop's "Laboratório", built
// from the lab's form (the page's data, made from frontend/lab_form.h);
// every number comes from the core (labTab), the script only reads the
// fields and shows the answer. Any change clears the tab's result, Enter in
// any control of a tab works it out, a field its mode does not read is
// disabled. The form-wide choices (the atomic weights) are kept in the
// page's storage from visit to visit.
"use strict";

window.PesolabLab = class {
  // The panel is built when it is first opened, out of the page's start.
  constructor(core, page, texts) {
    this.core = core;
    this.page = page;
    this.texts = texts;
    this.panel = document.getElementById("lab");
    this.opener = document.getElementById("lab-open");
    this.opener.setAttribute("aria-controls", this.panel.id);
    this.showOpen(false);
    this.opener.hidden = false;
    this.opener.addEventListener("click", () => this.toggle());
    this.built = false;
  }

  element(tag, attributes = {}, text = "") {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
      made.setAttribute(name, value);
    }
    if (text) {
      made.textContent = text;
    }
    return made;
  }

  // The opener says what a press does next: open the panel, or close it.
  showOpen(open) {
    this.opener.textContent = open ? this.texts.close : this.texts.open;
    this.opener.setAttribute("aria-expanded", open ? "true" : "false");
  }

  // "molarMass" -> "lab-molar-mass", "value1" -> "lab-value-1": the controls' ids.
  static idOf(name) {
    return "lab-" + name.replace(/[A-Z]/g, (capital) => "-" + capital.toLowerCase())
                        .replace(/([a-z])(\d)/g, "$1-$2");
  }

  // A field of the form: its label and input (a phone shows number keys for
  // a number), its unit's choice, or a check box; beside the field before it
  // when the form says so.
  field(parent, field) {
    const id = PesolabLab.idOf(field.id);
    const made = {};
    if (field.kind === "check") {
      const row = this.element("label", { class: "lab-row" });
      made.check = this.element("input", { id: id, type: "checkbox" });
      row.append(made.check, field.label);
      parent.append(row);
      return made;
    }
    const row = field.sameRow && parent.lastElementChild ? parent.lastElementChild
                                                         : this.element("div", { class: "lab-row" });
    if (!field.sameRow) {
      row.append(this.element("label", { for: id }, field.label));
    }
    made.input = this.element("input", { id: id, type: "text", autocomplete: "off",
                                         spellcheck: "false", "aria-label": field.label });
    if (field.kind === "symbol") {
      made.input.size = 3;
    } else if (field.kind === "number") {
      made.input.inputMode = "decimal";
    } else {
      made.input.classList.add("lab-text");  // an equation: as wide as the row
    }
    row.append(made.input);
    if (field.units.length) {
      made.unit = this.element("select", { id: id + "-unit",
                                           "aria-label": field.label + " (" + this.texts.unit + ")" });
      for (const unit of field.units) {
        made.unit.append(this.element("option", { value: unit.value }, unit.text));
      }
      made.unit.value = field.default;
      row.append(made.unit);
    }
    parent.append(row);
    return made;
  }

  build() {
    const t = this.texts;
    this.tables = 0;
    this.panel.append(this.element("h2", { id: "lab-title" }, t.title));
    const formulaRow = this.element("div", { class: "lab-row" });
    formulaRow.append(this.element("label", { for: "lab-formula" }, t.formula));
    this.formula = this.element("input", { id: "lab-formula", type: "text", autocomplete: "off",
                                           spellcheck: "false" });
    formulaRow.append(this.formula);
    this.panel.append(formulaRow);
    this.choices = (t.choices || []).map((choice) => {
      const row = this.element("div", { class: "lab-row" });
      const id = PesolabLab.idOf(choice.id);
      row.append(this.element("label", { for: id }, choice.label));
      const select = this.element("select", { id: id });
      choice.options.forEach((text, at) =>
          select.append(this.element("option", { value: at }, text)));
      select.value = String(PesolabLab.stored(choice.id));
      select.addEventListener("change", () => {
        PesolabLab.store(choice.id, select.value);
        // A result answers what is on screen: none worked out with the other stays.
        this.parts.forEach((p) => this.clear(p));
      });
      row.append(select);
      this.panel.append(row);
      return select;
    });
    const tabs = this.element("div", { role: "tablist", "aria-label": t.title });
    this.panel.append(tabs);
    // The arrows move between the tabs, Home and End to the first and last,
    // each selecting the tab it reaches; Tab leaves the row for the part.
    const moves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -1, ArrowDown: 1 };
    tabs.addEventListener("keydown", (event) => {
      const count = this.parts.length;
      let next = null;
      if (event.key in moves) {
        next = (this.current + moves[event.key] + count) % count;
      } else if (event.key === "Home") {
        next = 0;
      } else if (event.key === "End") {
        next = count - 1;
      }
      if (next !== null) {
        event.preventDefault();
        this.select(next);
        this.parts[next].tab.focus();
      }
    });
    this.parts = t.tabs.map((form, index) => {
      const tab = this.element("button", { type: "button", role: "tab", id: "lab-tab-" + index,
                                          "aria-controls": "lab-part-" + index }, form.title);
      tab.addEventListener("click", () => this.select(index));
      tabs.append(tab);
      const part = this.element("div", { role: "tabpanel", id: "lab-part-" + index,
                                         "aria-labelledby": "lab-tab-" + index });
      this.panel.append(part);
      const made = { form: form, tab: tab, part: part };
      if (form.hint) {
        made.hint = this.element("p", { id: "lab-" + form.id + "-hint" });
        part.append(made.hint);
      }
      if (form.modes.length) {
        made.mode = this.element("select", { id: "lab-" + form.id + "-mode",
                                             "aria-label": form.modeLabel });
        form.modes.forEach((mode, at) =>
            made.mode.append(this.element("option", { value: at }, mode.text)));
        made.mode.addEventListener("change", () => this.applyMode(made));
        part.append(made.mode);
      }
      made.fields = form.fields.map((field) => this.field(part, field));
      if (form.columns.length) {
        made.table = this.element("table", { id: "lab-" + form.id,
                                             "aria-label": form.title });
        const head = this.element("tr");
        form.columns.forEach((column) => head.append(this.element("th", { scope: "col" }, column)));
        made.table.append(this.element("thead"), this.element("tbody"));
        made.table.tHead.append(head);
        part.append(made.table);
        // The first table's controls keep the plain ids; a later table's are named by its tab.
        const suffix = this.tables++ ? "-" + form.id : "";
        made.download = this.element("a", { id: "lab-download" + suffix, class: "lab-download",
                                            download: form.file, hidden: "" }, t.download);
        made.copy = this.element("button", { type: "button", id: "lab-copy" + suffix,
                                             class: "lab-copy", hidden: "" }, t.copy);
        made.copy.addEventListener("click", () => navigator.clipboard.writeText(made.tsv));
        part.append(made.download, made.copy);
      }
      const calculate = this.element("button", { type: "button", id: "lab-calculate-" + index },
                                     t.calculate);
      calculate.addEventListener("click", () => this.calculate());
      part.append(calculate);
      made.result = this.element("output", { id: "lab-result-" + index, "aria-live": "polite",
                                              "aria-label": t.result });
      part.append(made.result);
      // Any change of the part's fields leaves no result that answers something else.
      part.addEventListener("input", () => this.clear(made));
      part.addEventListener("change", () => this.clear(made));
      this.applyMode(made);
      return made;
    });
    this.formula.addEventListener("input", () => this.parts.forEach((p) => this.clear(p)));
    this.panel.addEventListener("keydown", (event) => {
      const control = event.target.tagName;
      if (event.key === "Enter" && ["INPUT", "SELECT"].includes(control) ||
          event.key === "Enter" && event.target.getAttribute("role") === "tab") {
        event.preventDefault();
        this.calculate();
      }
    });
    this.select(0);
  }

  // A form-wide choice kept in the page's storage, or its first option where
  // the browser keeps nothing (a private window, storage turned off).
  static stored(id) {
    try {
      return Number(window.localStorage.getItem("pesolab.lab." + id)) || 0;
    } catch (error) {
      return 0;
    }
  }

  static store(id, value) {
    try {
      window.localStorage.setItem("pesolab.lab." + id, value);
    } catch (error) {
      // Kept for this visit only: the list holds it.
    }
  }

  // Enables what the mode reads: a field, or only its unit.
  applyMode(part) {
    const mode = part.mode ? part.form.modes[Number(part.mode.value)] : null;
    part.form.fields.forEach((field, at) => {
      const unused = mode !== null && mode.unused.includes(field.id);
      const unitOnly = mode !== null && mode.unitOnly.includes(field.id);
      const made = part.fields[at];
      for (const control of [made.input, made.check]) {
        if (control) {
          control.disabled = unused || unitOnly;
        }
      }
      if (made.unit) {
        made.unit.disabled = unused;
      }
    });
  }

  clear(part) {
    part.result.textContent = "";
    part.tsv = "";
    if (part.table) {
      part.table.tBodies[0].replaceChildren();
      part.download.hidden = true;
      part.copy.hidden = true;
    }
  }

  toggle() {
    if (!this.panel.hidden) {
      this.panel.hidden = true;
      this.showOpen(false);
      return;
    }
    if (!this.built) {
      this.build();
      this.built = true;
    }
    // The hints with the mark the page uses now.
    for (const part of this.parts) {
      if (part.hint) {
        part.hint.textContent = part.form.hint[this.page.mark] || part.form.hint["."];
      }
    }
    this.panel.hidden = false;
    this.showOpen(true);
    const display = document.getElementById("Label1").textContent;
    this.formula.value = display;
    this.parts.forEach((p) => this.clear(p));
    this.select(0);
    if (display) {
      this.calculate();
    }
    this.formula.focus();
  }

  select(index) {
    this.current = index;
    this.parts.forEach((p, other) => {
      p.part.hidden = other !== index;
      p.tab.setAttribute("aria-selected", other === index ? "true" : "false");
      // One tab in the Tab order, the selected one; the arrows reach the others.
      p.tab.tabIndex = other === index ? 0 : -1;
    });
  }

  // A number and the unit after it never part at the end of a line.
  static keepUnits(text) {
    return text.replace(/(\d) (?=[^\s\d(])/g, "$1\u00a0");
  }

  calculate() {
    const part = this.parts[this.current];
    const fields = part.fields;
    const reply = JSON.parse(this.core.labTab(
        part.form.id, this.formula.value, part.mode ? Number(part.mode.value) : 0,
        fields.map((made) => made.input ? made.input.value.replace(/\n/g, " ") : "").join("\n"),
        fields.map((made) => made.unit ? made.unit.value : "").join("\n"),
        fields.map((made) => made.check && made.check.checked ? "1" : "0").join("\n"),
        this.page.mark, this.choices.map((select) => select.value).join("\n")));
    this.clear(part);
    const lines = reply.lines.map(([label, value]) => label + ": " + value);
    part.result.textContent = PesolabLab.keepUnits(
        (reply.message ? [reply.message] : []).concat(lines, reply.notes).join("\n"));
    if (!part.table || reply.message) {
      return;
    }
    const body = part.table.tBodies[0];
    for (const row of reply.rows) {
      const line = this.element("tr");
      row.forEach((cell) => line.append(this.element("td", {}, cell)));
      body.append(line);
    }
    part.tsv = reply.tsv;
    part.download.hidden = false;
    part.copy.hidden = false;
    // A data address: it works on a page opened as a file too.
    part.download.href = "data:text/csv;charset=utf-8," + encodeURIComponent(reply.csv);
  }
};
