// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel beside the calculator: the four parts of the desktop's
// "Laboratório", built from the core's texts (in the page's data); every
// number comes from the core (labComposition, labSolution, labDilution,
// labEmpirical), the script only reads the fields and shows the answer.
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

  // A labelled number field (a phone shows its number keys) or, with no
  // inputMode, a text field; with units, its unit's choice after it.
  field(parent, id, label, units, inputMode = "decimal") {
    const row = this.element("div", { class: "lab-row" });
    row.append(this.element("label", { for: id }, label));
    const input = this.element("input", { id: id, type: "text", autocomplete: "off",
                                          spellcheck: "false" });
    if (inputMode) {
      input.inputMode = inputMode;
    }
    row.append(input);
    if (units) {
      const choice = this.element("select", { id: id + "-unit", "aria-label": label });
      for (const unit of units) {
        choice.append(this.element("option", { value: unit.value }, unit.text));
      }
      row.append(choice);
    }
    parent.append(row);
    return input;
  }

  choice(parent, id, options) {
    const select = this.element("select", { id: id });
    options.forEach((text, index) => select.append(this.element("option", { value: index }, text)));
    parent.append(select);
    return select;
  }

  build() {
    const t = this.texts;
    this.panel.append(this.element("h2", { id: "lab-title" }, t.title));
    this.field(this.panel, "lab-formula", t.formula, null, null);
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
    this.parts = t.parts.map((name, index) => {
      const tab = this.element("button", { type: "button", role: "tab", id: "lab-tab-" + index,
                                          "aria-controls": "lab-part-" + index }, name);
      tab.addEventListener("click", () => this.select(index));
      tabs.append(tab);
      const part = this.element("div", { role: "tabpanel", id: "lab-part-" + index,
                                         "aria-labelledby": "lab-tab-" + index });
      this.panel.append(part);
      return { tab: tab, part: part };
    });
    const [composition, solution, dilution, empirical] = this.parts.map((p) => p.part);

    const table = this.element("table", { id: "lab-composition" });
    const head = this.element("tr");
    t.columns.forEach((column) => head.append(this.element("th", { scope: "col" }, column)));
    table.append(this.element("thead"), this.element("tbody"));
    table.tHead.append(head);
    composition.append(table);
    this.download = this.element("a", { id: "lab-download", download: "composicao.csv", hidden: "" },
                                 t.download);
    composition.append(this.download);
    this.copy = this.element("button", { type: "button", id: "lab-copy", hidden: "" }, t.copy);
    this.copy.addEventListener("click", () => navigator.clipboard.writeText(this.tsv));
    composition.append(this.copy);

    this.choice(solution, "lab-direction", t.directions);
    this.field(solution, "lab-concentration", t.fields.concentration, t.units.concentration);
    this.field(solution, "lab-volume", t.fields.volume, t.units.volume);
    this.field(solution, "lab-mass", t.fields.mass, t.units.mass);

    dilution.append(this.element("p", {}, t.hints.dilution));
    t.dilution.forEach((name, index) => {
      this.field(dilution, "lab-d" + index, name,
                 index % 2 === 0 ? t.units.concentration : t.units.volume);
    });

    empirical.append(this.element("p", {}, t.hints.empirical));
    this.choice(empirical, "lab-basis", t.bases);
    for (let row = 1; row <= 6; ++row) {
      const line = this.element("div", { class: "lab-row" });
      line.append(this.element("label", { for: "lab-element-" + row }, t.element));
      line.append(this.element("input", { id: "lab-element-" + row, type: "text", size: "3",
                                          autocomplete: "off" }));
      line.append(this.element("input", { id: "lab-value-" + row, type: "text",
                                          "aria-label": t.element + " " + row, autocomplete: "off",
                                          inputmode: "decimal" }));
      empirical.append(line);
    }
    const rest = this.element("label", { class: "lab-row" });
    rest.append(this.element("input", { id: "lab-rest", type: "checkbox" }), t.rest);
    empirical.append(rest);
    this.field(empirical, "lab-molar-mass", t.molarMass + " (g/mol)");

    this.parts.forEach((p, index) => {
      const calculate = this.element("button", { type: "button", id: "lab-calculate-" + index },
                                     t.calculate);
      calculate.addEventListener("click", () => this.calculate());
      p.part.append(calculate);
      p.result = this.element("output", { id: "lab-result-" + index, "aria-live": "polite" });
      p.part.append(p.result);
    });
    this.panel.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && event.target.tagName === "INPUT") {
        event.preventDefault();
        this.calculate();
      }
    });
    this.select(0);
  }

  value(id) {
    return document.getElementById(id).value;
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
    this.panel.hidden = false;
    this.showOpen(true);
    const display = document.getElementById("Label1").textContent;
    document.getElementById("lab-formula").value = display;
    this.select(0);
    if (display) {
      this.calculate();
    }
    document.getElementById("lab-formula").focus();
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

  show(reply) {
    const lines = reply.lines.map(([label, value]) => label + ": " + value);
    this.parts[this.current].result.textContent = PesolabLab.keepUnits(
        (reply.message ? [reply.message] : []).concat(lines).join("\n"));
  }

  calculate() {
    const mark = this.page.mark;
    const formula = this.value("lab-formula");
    if (this.current === 0) {
      this.showComposition(JSON.parse(this.core.labComposition(formula, mark)));
    } else if (this.current === 1) {
      this.show(JSON.parse(this.core.labSolution(
          formula, this.value("lab-direction") === "0", this.value("lab-concentration"),
          this.value("lab-concentration-unit"), this.value("lab-volume"),
          this.value("lab-volume-unit"), this.value("lab-mass"), this.value("lab-mass-unit"),
          mark)));
    } else if (this.current === 2) {
      const ids = [0, 1, 2, 3].map((index) => "lab-d" + index);
      this.show(JSON.parse(this.core.labDilution(
          formula, ids.map((id) => this.value(id)).join("\n"),
          ids.map((id) => this.value(id + "-unit")).join("\n"), mark)));
    } else {
      const rows = [1, 2, 3, 4, 5, 6].map((row) =>
          this.value("lab-element-" + row) + "\t" + this.value("lab-value-" + row));
      this.show(JSON.parse(this.core.labEmpirical(
          rows.join("\n"), Number(this.value("lab-basis")),
          document.getElementById("lab-rest").checked, this.value("lab-molar-mass"), mark)));
    }
  }

  showComposition(reply) {
    const body = document.querySelector("#lab-composition tbody");
    body.replaceChildren();
    this.download.hidden = !!reply.message;
    this.copy.hidden = !!reply.message;
    this.tsv = reply.tsv || "";
    if (reply.message) {
      this.parts[0].result.textContent = reply.message;
      return;
    }
    for (const row of reply.rows) {
      const line = this.element("tr");
      row.forEach((cell) => line.append(this.element("td", {}, cell)));
      body.append(line);
    }
    this.parts[0].result.textContent = PesolabLab.keepUnits(
        this.texts.molarMass + ": " + reply.molarMass + "\n" + this.texts.hill + ": " + reply.hill);
    // A data address: it works on a page opened as a file too.
    this.download.href = "data:text/csv;charset=utf-8," + encodeURIComponent(reply.csv);
  }
};
