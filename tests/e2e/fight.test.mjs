// The fight on a phone: each enemy drawn by what it is (a few kinds in every zone),
// and each weapon's button saying what its strike deals.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import {
  useGameSite, phoneContext, openGame, node, setOut, advance, tapMap, walkerAt, mapContent, saveScreenshot, repo,
} from './harness.mjs';
import { enemyKind } from '../../web/fight.js';

const suite = useGameSite();

// The random encounters' enemies, zone by zone, as the game has them.
async function rosterZones() {
  const source = await readFile(path.join(repo, 'game', 'Scripts', 'EnemyRoster.h'), 'utf8');
  const names = [...source.matchAll(/\.name = "([^"]+)"/g)].map((m) => m[1]);
  const zones = [];
  for (let i = 0; i < names.length; i += 5) zones.push(names.slice(i, i + 5));
  return zones;
}

test('every zone has enemies of a few kinds, and the places their own', async () => {
  const zones = await rosterZones();
  assert.equal(zones.length, 4);
  for (const zone of zones) assert.ok(new Set(zone.map(enemyKind)).size >= 3, `${zone}: ${zone.map(enemyKind)}`);
  const guards = (await mapContent()).places.filter((p) => p.fight).map((p) => p.fight.name);
  const all = [...zones.flat(), ...guards];
  assert.ok(new Set(all.map(enemyKind)).size >= 5);
  // Most are drawn as what they are; the shapeless keep the plain monster.
  assert.ok(all.filter((name) => enemyKind(name) === 'enemy').length <= all.length / 4);
  assert.deepEqual(
    ['机械蜘蛛', '变异蝙蝠', '辐射蝎', '野狗群', '掠夺者', '酸液怪'].map(enemyKind),
    ['machine', 'bird', 'bug', 'beast', 'human', 'enemy'],
  );
});

test('a fight shows the enemy by its kind and each weapon with its damage', async () => {
  const context = await phoneContext(suite.browser, { hasTouch: true });
  const page = await openGame(context, suite.server.url, '?manual=1&dev=1&seed=5');
  await setOut(page);
  const set = (key, value) => page.evaluate(([k, v]) => globalThis.emberwaste.game.set(k, v), [key, value]);
  assert.equal(await set('Belongings.boneSpearBelongings', '1'), '');
  assert.equal(await set('EncountersEnemyManager.chanceMeetingEnemy', '99'), '');
  const [x, y] = await walkerAt(page);
  await tapMap(page, [x + 1, y + 2]);
  for (let i = 0; i < 20 && !(await node(page, 'attackPlane').isVisible()); i++) await advance(page, 10);
  assert.ok(await node(page, 'attackPlane').isVisible(), 'an enemy came');
  await advance(page, 30);

  const name = await node(page, 'EnemyNameText').textContent();
  const picture = node(page, 'enemy/anim');
  assert.equal(await picture.getAttribute('data-kind'), enemyKind(name), name);
  assert.equal(await node(page, 'Player01/anim').getAttribute('data-kind'), 'player');
  assert.equal(await node(page, 'BoxingAttack').textContent(), '赤手空拳伤害2');
  assert.equal(await node(page, 'BoneSpearAttack').textContent(), '骨矛伤害3');
  for (const id of ['BoxingAttack', 'BoneSpearAttack']) {
    const box = await node(page, id).boundingBox();
    assert.ok(box.height >= 44 && box.y + box.height <= 740, `${id} in reach`);
  }
  await saveScreenshot(page, 'fight-enemy-picture.png', { fullPage: false });

  // Another enemy, another picture.
  const drawn = await picture.innerHTML();
  const other = enemyKind(name) === 'machine' ? '变异蝙蝠' : '机械蜘蛛';
  await page.evaluate((text) => globalThis.emberwaste.renderer.apply([{ id: 'EnemyNameText', kind: 'text', text }]), other);
  assert.equal(await picture.getAttribute('data-kind'), enemyKind(other));
  assert.notEqual(await picture.innerHTML(), drawn);
  assert.deepEqual(page.errors, []);
  await context.close();
});
