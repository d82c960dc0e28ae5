// Reads the UI frames the module writes into its memory (host/UiFrame.h has the
// layout) as the node objects the renderer takes: {id, kind, active, ...} with the
// same fields and values the page would have had from JSON. A node's id comes once,
// in the tree or when the node is first seen; after that its number stands for it.
// (A closure rather than a class: the minifier shortens its names, not a class's.)

const KINDS = ['object', 'text', 'button', 'image', 'log', 'sprite', 'animator'];
const [TEXT, BUTTON, IMAGE, LOG, SPRITE, ANIMATOR] = [1, 2, 3, 4, 5, 6];

// Header bits, and a node's bits.
const HAS_CAMERA = 1, STORAGE = 2, QUIT = 4, SAVED = 8;
const ACTIVE = 1, INTERACTABLE = 2, POS = 4, SCALE = 8, INTRODUCED = 16, IN_TREE = 32;
const KIND_SHIFT = 8;

const utf8 = new TextDecoder();
const ASCII = Array.from({ length: 128 }, (_, code) => String.fromCharCode(code));

// JSON has no infinity and no NaN: the page had null for those, and has still.
const finite = (value) => (value - value === 0 ? value : null);

// `memory()` gives the module's heap as bytes (a new array when the heap grew).
// `tree(address)` reads the whole tree there, {nodes, camera}, and starts the table
// of ids anew; `frames(address)` a frame's changes, {nodes, camera, storage, quit,
// saved}.
export function frameReader(memory) {
  let ids = [];
  let bytes, words, floats, at;
  const double = new Float64Array(1);
  const halves = new Uint32Array(double.buffer);

  const word = () => words[at++];
  const float = () => finite(floats[at++]);
  const vec3 = () => [float(), float(), float()];
  const color = () => [float(), float(), float(), float()];
  const string = () => {
    const length = word();
    if (!length) return '';
    const start = at * 4;
    at += (length + 3) >>> 2;
    return plain(start, length) ?? utf8.decode(bytes.subarray(start, start + length));
  };
  // Most of a tree's texts are short ids, names and styles in plain ASCII: made
  // from their bytes at once, they spare the decoder's cost a call (the first
  // draw reads some 20,000 of them).
  const plain = (start, length) => {
    if (length > 32) return null;
    let text = '';
    for (let i = start, end = start + length; i < end; i++) {
      const byte = bytes[i];
      if (byte > 0x7f) return null;
      text += ASCII[byte];
    }
    return text;
  };

  const node = () => {
    const number = word();
    const bits = word();
    if (bits & INTRODUCED) ids[number] = string();
    const kind = bits >>> KIND_SHIFT;
    const data = { id: ids[number], kind: KINDS[kind], active: (bits & ACTIVE) !== 0 };
    if (bits & IN_TREE) {
      data.name = string();
      const parent = word();
      data.parent = parent ? ids[parent - 1] : '';
      const style = string();
      if (style) data.style = style;
      const tag = string();
      if (tag) data.tag = tag;
    }
    if (bits & POS) data.pos = vec3();
    if (bits & SCALE) data.scale = vec3();
    switch (kind) {
      case TEXT:
        data.text = string();
        data.color = color();
        break;
      case BUTTON:
        data.interactable = (bits & INTERACTABLE) !== 0;
        break;
      case IMAGE:
        data.color = color();
        data.fill = float();
        break;
      case LOG: {
        data.from = word();
        const bubbles = [];
        for (let k = word(); k > 0; k--) bubbles.push(string());
        data.bubbles = bubbles;
        data.content = [float(), float()];
        break;
      }
      case SPRITE:
        data.color = color();
        break;
      case ANIMATOR:
        data.state = string();
        halves[0] = word();
        halves[1] = word();
        data.start = finite(double[0]);
        break;
      default:
        break;
    }
    return data;
  };

  const look = () => {
    const heap = memory();
    if (heap !== bytes) {
      bytes = heap;
      words = new Uint32Array(heap.buffer);
      floats = new Float32Array(heap.buffer);
    }
  };

  const read = (address) => {
    look();
    at = address >>> 2;
    const count = word();
    const bits = word();
    const camera = vec3();
    const nodes = [];
    for (let i = 0; i < count; i++) nodes.push(node());
    return {
      nodes,
      camera: bits & HAS_CAMERA ? camera : undefined,
      storage: (bits & STORAGE) !== 0,
      quit: (bits & QUIT) !== 0,
      saved: (bits & SAVED) !== 0,
    };
  };

  return {
    tree(address) {
      ids = [];
      return read(address);
    },
    frames: read,
    // The tree a part at a time, for a first draw spread over tasks: {camera,
    // next(max)}, `next` giving up to max more nodes (none at the end). Nothing may
    // call the module in between: the words are read where it wrote them. A tree
    // the module wrote in two (its shown nodes, then the rest) is read as two, the
    // second `continued`: its nodes' parents came in the first.
    treeParts(address, continued = false) {
      if (!continued) ids = [];
      look();
      at = address >>> 2;
      let left = word();
      word();
      const camera = vec3();
      let cursor = at;
      return {
        camera,
        next(max) {
          look();
          at = cursor;
          const nodes = [];
          for (; left > 0 && nodes.length < max; left--) nodes.push(node());
          cursor = at;
          return nodes;
        },
      };
    },
  };
}
