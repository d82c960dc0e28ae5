import { test } from 'node:test';
import assert from 'node:assert/strict';
import { parseRichText, plainText } from '../../web/richtext.js';

const run = (text, color = null, bold = false, italic = false) => ({ text, color, bold, italic });

test('rich text splits into coloured runs and keeps everything else as typed', () => {
  const cases = [
    ['plain words', [run('plain words')]],
    // A leading tag that is never closed colours the whole line.
    ['<color=#FF5858>木头不足，共需要10木头。', [run('木头不足，共需要10木头。', '#FF5858')]],
    ['获得<color=#FFEE66>10</color>木头', [run('获得'), run('10', '#FFEE66'), run('木头')]],
    ['<color=#FF0000>外<color=#00FF00>内</color>外', [run('外', '#FF0000'), run('内', '#00FF00'), run('外', '#FF0000')]],
    ['<b>粗</b><i>斜</i>', [run('粗', null, true), run('斜', null, false, true)]],
    // Not tags of ours: shown as typed, never as markup.
    ['a < b > c <size=3>x</size> <img src=x>', [run('a < b > c <size=3>x</size> <img src=x>')]],
    ['<color>bare', [run('<color>bare')]],
    ['', []],
    ['</color>stray close', [run('stray close')]],
  ];
  for (const [text, runs] of cases) assert.deepEqual(parseRichText(text), runs, text);
});

test('plain text drops the tags only', () => {
  assert.equal(plainText('<color=#FF5858>人是铁饭是钢，<b>请</b>带上足够的熏肉吧。'), '人是铁饭是钢，请带上足够的熏肉吧。');
  assert.equal(plainText(undefined), '');
});
