// Panels of their own over the page: the fault that stopped the game, and those the
// page shows for another tab's game.

const FAULT = {
  title: '游戏出错，已经停下',
  body: '游戏内部出了错，为了不写坏存档，这一页已经停下。可以先导出最后一次存好的进度，再重新载入。',
  what: '错误：',
  export: '导出存档',
  reload: '重新载入',
  noSave: '浏览器里没有存好的进度。',
};

// A panel of its own over the page, with a title, a few words and buttons; made
// here rather than in the page's markup because most pages never show one.
export function showPanel(id, title, body, buttons) {
  document.getElementById(id)?.remove();
  const panel = document.createElement('div');
  panel.id = id;
  panel.className = 'closed';
  panel.setAttribute('role', 'alertdialog');
  const heading = document.createElement('h2');
  heading.textContent = title;
  const words = document.createElement('p');
  words.textContent = body;
  panel.append(heading, words);
  for (const { label, act } of buttons) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.addEventListener('click', () => act(panel));
    panel.append(button);
  }
  document.body.append(panel);
  return panel;
}

// The module stopped: the panel says so and offers the last save the storage holds
// (the game in the module may be half-changed, so it is not asked for one).
export function showFault(error) {
  document.getElementById('menu')?.close();
  document.getElementById('app').inert = true;
  const panel = showPanel('fault', FAULT.title, FAULT.body, [
    { label: FAULT.export, act: (p) => exportLastSave(p) },
    { label: FAULT.reload, act: () => location.reload() },
  ]);
  const what = document.createElement('p');
  what.className = 'fault-what';
  what.textContent = FAULT.what + (error?.message || String(error));
  panel.querySelector('p').after(what);
}

async function exportLastSave(panel) {
  let saved = null;
  try {
    saved = localStorage.getItem('emberwaste.save');
  } catch {
    // storage refused: nothing was kept
  }
  let box = panel.querySelector('textarea');
  if (!box) {
    box = document.createElement('textarea');
    box.rows = 4;
    box.readOnly = true;
    box.setAttribute('aria-label', FAULT.export);
    panel.append(box);
  }
  box.value = saved ?? FAULT.noSave;
  if (saved === null) return;
  box.select();
  try {
    await navigator.clipboard.writeText(saved);
  } catch {
    // the text stays selected in the box to copy by hand
  }
}
