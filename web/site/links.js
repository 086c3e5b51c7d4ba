// A calculator's question as the address's fragment, so that it can be
// sent, bookmarked and opened again: "#bubble?liquid=10abv&pressure=1atm&
// data=reference", the command and each field by the name vle gives it.
// Values are written as vle reads them (a decimal point), with only what a
// fragment cannot hold escaped.
"use strict";

const Links = (() => {
  // Kept as they are: what an address's fragment holds without escaping,
  // but the separators of the fields themselves (& and, in a name, =).
  const encode = (text, keep) =>
    encodeURIComponent(text).replace(/%(2C|3A|40|2F|3F|3D|24|21|27|28|29|2A|3B)/g, (escape, hex) => {
      const character = String.fromCharCode(parseInt(hex, 16));
      return keep.includes(character) ? character : escape;
    });
  const VALUE_KEEPS = ",:@/?=$!'()*;";
  const NAME_KEEPS = ",:@/?$!'()*;";

  const decode = (text) => {
    try {
      return decodeURIComponent(text);
    } catch {
      return text;  // a lone "%": the text as it is
    }
  };

  // "#bubble?liquid=10abv&pressure=1atm" -> {command: "bubble", fields:
  // [["liquid", "10abv"], ["pressure", "1atm"]]}; null for no fragment.
  function parse(hash) {
    const text = hash.replace(/^#/, "");
    if (text === "") return null;
    const question = text.indexOf("?");
    const command = decode(question < 0 ? text : text.slice(0, question));
    const fields = [];
    if (question >= 0) {
      for (const part of text.slice(question + 1).split("&")) {
        if (part === "") continue;
        const equals = part.indexOf("=");
        fields.push(equals < 0 ? [decode(part), ""] : [decode(part.slice(0, equals)), decode(part.slice(equals + 1))]);
      }
    }
    return { command, fields };
  }

  // The fragment of a command and its fields ([name, value] pairs).
  function format(command, fields) {
    const query = fields.map(([name, value]) => `${encode(name, NAME_KEEPS)}=${encode(value, VALUE_KEEPS)}`).join("&");
    return `#${encode(command, NAME_KEEPS)}${query ? "?" + query : ""}`;
  }

  return { parse, format };
})();

if (typeof module !== "undefined") module.exports = Links;
