// SPDX-License-Identifier: GPL-3.0-or-later
// The main window laid out for an upright phone, from the same layout data:
// the keys keep their order and their rows, on a grid of COLUMNS columns
// that fills the width. The display runs across the top; the element keys
// follow, a block of rows wider than it is tall turned on its side so that
// its columns become rows; the right-hand column (digits, Limpar, the result
// keys, Créditos and Saída) comes last, its upper rows beside its lower ones
// as a pad under the thumb. A phone on its side gets the exact layout's
// arrangement stretched over the screen (landscapePlaces).
"use strict";

window.pesolabPhoneLayout = (() => {
  const COLUMNS = 60;
  // Of the grid's width, the digit rows' share; the result keys get the rest.
  const PAD_SHARE = 3 / 5;
  // On a phone on its side: the element keys' share of the width (the exact
  // layout's 64 % would leave Créditos too narrow for its caption), and the
  // digits' share of the rest.
  const LANDSCAPE_SIDE_SHARE = 3 / 5;
  const LANDSCAPE_PAD_SHARE = 1 / 2;

  const left = (key) => key.box[0];
  const right = (key) => key.box[0] + key.box[2];

  // Keys grouped by their top edge, each row from left to right.
  function rowsByTop(keys) {
    const rows = new Map();
    for (const key of keys) {
      if (!rows.has(key.box[1])) {
        rows.set(key.box[1], []);
      }
      rows.get(key.box[1]).push(key);
    }
    return [...rows.keys()].sort((a, b) => a - b)
      .map((top) => rows.get(top).sort((a, b) => left(a) - left(b)));
  }

  // One row's keys over columns [start, start + width) in proportion to their
  // places, the gaps between them shared out as in the exact layout; the
  // row takes rows grid rows from gridRow.
  function spread(row, start, width, gridRow, places, rows = 1) {
    const from = left(row[0]);
    let gap = 0;
    for (let i = 1; i < row.length; ++i) {
      const between = left(row[i]) - right(row[i - 1]);
      gap = i === 1 ? between : Math.min(gap, between);
    }
    const span = right(row[row.length - 1]) + gap - from;
    const column = (x) => start + Math.round((x - from) * width / span);
    for (const key of row) {
      const first = column(left(key));
      places.set(key.control, { row: gridRow, rows, column: first,
                                span: column(right(key) + gap) - first });
    }
  }

  // Consecutive rows of the same number of keys, the same size each.
  function blocks(rows) {
    const found = [];
    for (const row of rows) {
      const last = found[found.length - 1];
      const same = last && last[0].length === row.length &&
        last[0][0].box[2] === row[0].box[2] && last[0][0].box[3] === row[0].box[3];
      if (same) {
        last.push(row);
      } else {
        found.push([row]);
      }
    }
    return found;
  }

  // Where each control stands: grid row, first column (from 0) and span.
  // Row 1 holds the labels, row 2 the display, the keys the rows after.
  function places(layout) {
    const result = new Map();
    const edge = layout.display.box[0] + layout.display.box[2];
    let gridRow = 3;
    for (const block of blocks(rowsByTop(layout.keys.filter((key) => left(key) < edge)))) {
      const across = block[0].length;
      if (block.length > 1 && across > block.length) {
        const width = COLUMNS / block.length;
        block.forEach((row, j) => row.forEach((key, c) => {
          result.set(key.control, { row: gridRow + c, column: j * width, span: width });
        }));
        gridRow += across;
      } else {
        block.forEach((row) => spread(row, 0, COLUMNS, gridRow++, result));
      }
    }
    const pad = rowsByTop(layout.keys.filter((key) => left(key) >= edge));
    const upper = Math.ceil(pad.length / 2);
    const split = Math.round(COLUMNS * PAD_SHARE);
    pad.forEach((row, i) => {
      if (i < upper) {
        spread(row, 0, split, gridRow + i, result);
      } else {
        spread(row, split, COLUMNS - split, gridRow + i - upper, result);
      }
    });
    gridRow += upper;
    // The labels across the first row, at their places relative to each
    // other (see centreLabels).
    for (const label of layout.labels) {
      result.set(label.control, { row: 1, column: 0, span: COLUMNS });
    }
    result.set(layout.display.control, { row: 2, column: 0, span: COLUMNS });
    return { places: result, keyRows: gridRow - 3 };
  }

  // The main window for a phone on its side, from the same layout data: the
  // exact layout's two sides, stretched to fill the screen. The display and
  // the element keys on the left, their rows as in the exact layout; the
  // right-hand column's upper rows beside its lower ones, as upright, under
  // the labels. The two sides share the height: with L rows on the left and
  // P on the right, the grid has L * P rows, a left row spanning P of them
  // and a right row L.
  function landscapePlaces(layout) {
    const result = new Map();
    const edge = layout.display.box[0] + layout.display.box[2];
    const sideColumns = Math.round(COLUMNS * LANDSCAPE_SIDE_SHARE);
    const side = rowsByTop(layout.keys.filter((key) => left(key) < edge));
    const pad = rowsByTop(layout.keys.filter((key) => left(key) >= edge));
    const upper = Math.ceil(pad.length / 2);
    side.forEach((row, i) => spread(row, 0, sideColumns, 2 + i * upper, result, upper));
    const split = sideColumns + Math.round((COLUMNS - sideColumns) * LANDSCAPE_PAD_SHARE);
    pad.forEach((row, i) => {
      const gridRow = 2 + (i % upper) * side.length;
      if (i < upper) {
        spread(row, sideColumns, split - sideColumns, gridRow, result, side.length);
      } else {
        spread(row, split, COLUMNS - split, gridRow, result, side.length);
      }
    });
    for (const label of layout.labels) {
      result.set(label.control, { row: 1, rows: 1, column: sideColumns, span: COLUMNS - sideColumns });
    }
    result.set(layout.display.control, { row: 1, rows: 1, column: 0, span: sideColumns });
    return { places: result, keyRows: side.length * upper, stackedRows: side.length,
             labelShare: (COLUMNS - sideColumns) / COLUMNS };
  }

  // A control's places in both grids as style text: custom properties that
  // the page's style gives to the grid of the layout in force.
  function gridStyle(upright, landscape) {
    const columns = (place) => (place.column + 1) + " / span " + place.span;
    return "--upright-row:" + upright.row + ";--upright-column:" + columns(upright) +
      ";--landscape-row:" + landscape.row + " / span " + (landscape.rows || 1) +
      ";--landscape-column:" + columns(landscape) + ";";
  }

  // The labels of the first row as a group in the middle of the width,
  // each as far from the group's left edge as in the exact layout.
  function centreLabels(layout, elements, width) {
    const first = Math.min(...layout.labels.map((label) => label.left));
    const extent = Math.max(...layout.labels.map(
      (label, i) => label.left - first + elements[i].offsetWidth));
    layout.labels.forEach((label, i) => {
      elements[i].style.setProperty(
        "--phone-left", Math.max(0, (width - extent) / 2) + label.left - first + "px");
    });
  }

  return { COLUMNS, places, landscapePlaces, gridStyle, centreLabels };
})();
