// The game's rich text as DOM nodes. Messages carry tags such as <color=#FF5858>
// (often left open to colour the rest of the line), <b> and <i>. The text itself is
// only ever set through textContent: nothing the game says is read as HTML.

const TAG = /<(\/?)(color|b|i)(?:=(#[0-9a-fA-F]{3,8}|[a-z]+))?>/g;

// Splits a text into runs of {text, color, bold, italic}.
export function parseRichText(text) {
  const runs = [];
  const colors = [];
  let bold = 0;
  let italic = 0;
  let last = 0;
  const push = (piece) => {
    if (piece) runs.push({ text: piece, color: colors.at(-1) ?? null, bold: bold > 0, italic: italic > 0 });
  };
  for (const match of text.matchAll(TAG)) {
    const [whole, closing, name, value] = match;
    if (name === 'color' && !closing && !value) continue;  // not a tag: shown as typed
    push(text.slice(last, match.index));
    last = match.index + whole.length;
    if (name === 'color') {
      if (closing) colors.pop();
      else colors.push(cssColor(value));
    } else if (name === 'b') {
      bold = Math.max(0, bold + (closing ? -1 : 1));
    } else {
      italic = Math.max(0, italic + (closing ? -1 : 1));
    }
  }
  push(text.slice(last));
  return runs;
}

// #RRGGBBAA is the game's order; CSS reads the same order, but a colour name must
// be one CSS knows, so anything else falls back to the surrounding colour.
function cssColor(value) {
  if (value.startsWith('#')) return value;
  return globalThis.CSS?.supports?.('color', value) ? value : null;
}

// Replaces the children of `element` with the runs of `text`.
export function setRichText(element, text) {
  const runs = parseRichText(text ?? '');
  if (runs.length === 1 && !runs[0].color && !runs[0].bold && !runs[0].italic) {
    element.textContent = runs[0].text;
    return;
  }
  element.textContent = '';
  for (const run of runs) {
    const span = document.createElement('span');
    span.textContent = run.text;
    if (run.color) span.style.color = run.color;
    if (run.bold) span.style.fontWeight = 'bold';
    if (run.italic) span.style.fontStyle = 'italic';
    element.append(span);
  }
}

// The text without its tags, for places that want plain words.
export function plainText(text) {
  return parseRichText(text ?? '').map((run) => run.text).join('');
}
