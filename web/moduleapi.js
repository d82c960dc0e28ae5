// The module's entry points as the page calls them: numbers in, and texts and UI
// frames read back from where the module left them in its memory.
import { frameReader } from './uiframe.js';

// Texts go into the module on its heap: cwrap would copy them onto the module's
// small stack, which a long text (a pasted save) overruns.
function withText(module, text, use) {
  const size = module.lengthBytesUTF8(text) + 1;
  const pointer = module._malloc(size);
  if (!pointer) throw new Error(`no memory for a text of ${size} bytes`);
  try {
    module.stringToUTF8(text, pointer, size);
    return use(pointer);
  } finally {
    module._free(pointer);
  }
}

export function api(module) {
  // The module's entry points take numbers only; those that answer in text or in UI
  // frames return where it lies in the module's memory.
  const call = (name) => module[`_${name}`];
  const text = (name) => (...args) => module.UTF8ToString(call(name)(...args));
  const init = call('ew_init');
  const press = text('ew_press');
  const importSave = text('ew_import');
  const set = text('ew_set');
  const frames = frameReader(() => module.HEAPU8);
  return {
    init: (seed, dev) => init(seed, dev, 0),
    build: call('ew_build'),
    begin: text('ew_begin'),
    // The whole tree at once (a redraw): its two parts, one read after the other.
    tree: () => {
      const shown = frames.treeParts(module._ew_tree_part(0));
      const nodes = shown.next(Infinity);
      const rest = frames.treeParts(module._ew_tree_part(1), true).next(Infinity);
      return { nodes: nodes.concat(rest), camera: shown.camera };
    },
    treeShown: () => frames.treeParts(module._ew_tree_part(0)),
    treeHidden: () => frames.treeParts(module._ew_tree_part(1), true),
    frames: (n) => frames.frames(module._ew_frames(n)),
    press: (id) => withText(module, id, press),
    tap: call('ew_tap'),
    viewport: call('ew_viewport'),
    save: call('ew_save'),
    writeSave: call('ew_write_save'),
    exportSave: text('ew_export'),
    importSave: (value) => withText(module, value, importSave),
    newGame: call('ew_new_game'),
    set: (key, value) => withText(module, key, (k) => withText(module, value, (v) => set(k, v))),
    devTrap: call('ew_dev_trap'),
    textBytes: (value) => module.lengthBytesUTF8(value),
  };
}
