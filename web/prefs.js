// The player's own settings of the page (speed, text size, reduced motion), kept in
// the browser apart from the game's save, and the menu's controls for them.

// The player's own settings of the page, kept apart from the game's save.
const PREFS_KEY = 'emberwaste.prefs';
const DEFAULT_PREFS = { speed: 1, textSize: 1, reduceMotion: false };
const PREF_CHOICES = { speed: [1, 1.5, 2, 3], textSize: [0.9, 1, 1.15, 1.3], reduceMotion: [true, false] };

// Only the choices the menu offers are taken from storage.
function readPrefs() {
  const prefs = { ...DEFAULT_PREFS };
  try {
    const stored = JSON.parse(localStorage.getItem(PREFS_KEY)) ?? {};
    for (const [key, choices] of Object.entries(PREF_CHOICES))
      if (choices.includes(stored[key])) prefs[key] = stored[key];
  } catch {
    // Nothing stored, or storage refused: the defaults.
  }
  return prefs;
}

function writePrefs(prefs) {
  try {
    localStorage.setItem(PREFS_KEY, JSON.stringify(prefs));
  } catch {
    // Storage refused: the settings hold for this visit only.
  }
}

function applyPrefs(prefs) {
  const root = document.documentElement;
  root.style.setProperty('--text-scale', String(prefs.textSize));
  root.classList.toggle('reduce-motion', prefs.reduceMotion);
}

// The game's speed, the text size and reduced motion: applied at once and kept
// for the next visit. A speed given in the address stays as given.
export function bindSettings(options) {
  const prefs = readPrefs();
  applyPrefs(prefs);
  if (!options.speedGiven) options.speed = prefs.speed;
  const radios = (name) => [...document.querySelectorAll(`#menu input[name="${name}"]`)];
  const check = (name, value) => {
    for (const radio of radios(name)) radio.checked = Number(radio.value) === value;
  };
  check('speed', options.speed);
  check('text-size', prefs.textSize);
  const motion = document.getElementById('reduce-motion');
  motion.checked = prefs.reduceMotion;
  const changed = () => {
    const picked = (name, fallback) => Number(radios(name).find((r) => r.checked)?.value ?? fallback);
    // A speed from the address matches no choice: it holds until one is picked.
    prefs.speed = picked('speed', prefs.speed);
    if (radios('speed').some((r) => r.checked)) options.speed = prefs.speed;
    prefs.textSize = picked('text-size', 1);
    prefs.reduceMotion = motion.checked;
    applyPrefs(prefs);
    writePrefs(prefs);
  };
  for (const input of document.querySelectorAll('#menu .settings input')) input.addEventListener('change', changed);
}
