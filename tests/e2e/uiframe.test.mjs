// The page's reader of the module's UI frames, without a browser: the words the
// module writes for a small tree and a frame after it (tests/host/UiFrameTest.cpp
// holds them to the writer) must read as the nodes the page had from JSON before.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { frameReader } from '../../web/uiframe.js';

const data = new URL('../host/data/', import.meta.url);
const load = async (name) => JSON.parse(await readFile(new URL(name, data), 'utf8'));

// A heap of `size` words holding `words` at word `at`.
function heap(words, at, size) {
  const memory = new Uint32Array(size);
  memory.set(words, at);
  return new Uint8Array(memory.buffer);
}

test('the tree and a frame read as the nodes the page had as JSON', async () => {
  const words = await load('ui-frames.words.json');
  const wanted = await load('ui-frames.nodes.json');
  let memory = heap(words.tree, 6, 6 + words.tree.length);
  const reader = frameReader(() => memory);
  const tree = reader.tree(6 * 4);
  assert.deepEqual(tree.nodes, wanted.tree.nodes);
  assert.deepEqual(tree.camera, wanted.tree.camera);
  // The heap grew (a new buffer) and the frame lies elsewhere in it: the ids of the
  // tree still stand for its numbers.
  memory = heap(words.frame, 40, 40 + words.frame.length + 3);
  assert.deepEqual(reader.frames(40 * 4), wanted.frame);
});

test('the tree read in parts gives the same nodes, and its ids serve the frame after', async () => {
  const words = await load('ui-frames.words.json');
  const wanted = await load('ui-frames.nodes.json');
  for (const size of [1, 2, 1000]) {
    let memory = heap(words.tree, 6, 6 + words.tree.length);
    const reader = frameReader(() => memory);
    const tree = reader.treeParts(6 * 4);
    assert.deepEqual(tree.camera, wanted.tree.camera);
    const nodes = [];
    for (let part = tree.next(size); part.length > 0; part = tree.next(size)) {
      assert.ok(part.length <= size);
      nodes.push(...part);
      memory = heap(words.tree, 6, 6 + words.tree.length + nodes.length);  // the heap grew between parts
    }
    assert.deepEqual(nodes, wanted.tree.nodes, `parts of ${size}`);
    assert.deepEqual(tree.next(size), []);
    memory = heap(words.frame, 40, 40 + words.frame.length + 3);
    assert.deepEqual(reader.frames(40 * 4), wanted.frame);
  }
});
