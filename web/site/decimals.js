// The decimal comma. Where the browser's language writes 40,5 for 40.5 (or
// where the reader's setting says so), a value typed as 40,5 reaches vle as
// 40.5, but only where the comma can mean nothing else: one comma, a digit
// on each side of it, and no point; anything else reaches vle as typed, and
// vle says what it makes of it. Answers are shown with a comma then; vle's
// explanations stay as vle writes them.
"use strict";

const Decimals = (() => {
  const STORED = "vlekit-decimal-separator";
  const SETTINGS = ["language", "point", "comma"];
  let setting = "language";

  // Whether a language (a BCP 47 tag) writes its decimals with a comma;
  // asked of Intl once per language (a formatter is slow to make).
  const known = new Map();
  function languageComma(language) {
    if (!known.has(language)) {
      let comma = false;
      try {
        const part = new Intl.NumberFormat(language).formatToParts(1.5).find((p) => p.type === "decimal");
        comma = part !== undefined && part.value === ",";
      } catch {
        comma = false;
      }
      known.set(language, comma);
    }
    return known.get(language);
  }

  const browserLanguage = () =>
    (typeof navigator !== "undefined" && (navigator.languages || [])[0]) ||
    (typeof navigator !== "undefined" && navigator.language) || "en";

  function comma() {
    return setting === "comma" || (setting === "language" && languageComma(browserLanguage()));
  }

  // "40,5" -> "40.5", "40,5abv" -> "40.5abv", "distillate=40,5abv" ->
  // "distillate=40.5abv" with the comma; "1,5,3", "1.5,3", ",5" unchanged.
  function toVle(text, useComma = comma()) {
    return useComma && /^[^.,]*\d,\d[^.,]*$/.test(text) ? text.replace(",", ".") : text;
  }

  // vle's number written the reader's way: "84.34 °C" -> "84,34 °C".
  function shown(text, useComma = comma()) {
    return useComma ? text.replace(/(\d)\.(\d)/g, "$1,$2") : text;
  }

  // Every text inside an element written the reader's way (its answer).
  function showIn(element) {
    if (!comma()) return;
    const walker = element.ownerDocument.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = shown(node.nodeValue, true);
      if (text !== node.nodeValue) node.nodeValue = text;
    }
  }

  // A value of vle's for an input the reader edits: with the comma where
  // that reaches vle as the same value.
  function forInput(text) {
    const local = shown(text);
    return toVle(local) === text ? local : text;
  }

  function load() {
    try {
      const stored = localStorage.getItem(STORED);
      if (SETTINGS.includes(stored)) setting = stored;
    } catch {
      // no storage (a private window may refuse it): the language decides
    }
  }

  function set(value) {
    setting = SETTINGS.includes(value) ? value : "language";
    try {
      localStorage.setItem(STORED, setting);
    } catch {
      // kept for this visit only
    }
  }

  return { languageComma, browserLanguage, comma, toVle, shown, showIn, forInput, load, set,
           get setting() { return setting; } };
})();

if (typeof module !== "undefined") module.exports = Decimals;
