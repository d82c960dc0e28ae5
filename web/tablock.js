// Two tabs playing at once would save over each other, the last to save winning.
// The tab that plays holds a lock (Web Locks; where there are none, a heartbeat in
// the storage) for as long as it plays; another tab waits and offers to continue
// there, which asks the first, by a message, to save, stop and let go.
const LOCK_NAME = 'emberwaste.game';
const CHANNEL_NAME = 'emberwaste.tabs';
const HEARTBEAT_KEY = 'emberwaste.tab';
const HAND_OVER_KEY = 'emberwaste.hand-over';
const HEARTBEAT_MS = 1000;
const HEARTBEAT_STALE_MS = 4000;
// A reloading page's old document lets go of the lock as it unloads, a moment
// after the new one asks: the new one waits this long before it says "elsewhere".
export const CLAIM_WAIT_MS = 1500;

export class TabLock {
  constructor() {
    this.id = `${Date.now()}-${Math.random()}`;
    this.locks = navigator.locks ?? null;
    this.channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL_NAME) : null;
    this.letGo = null;  // ends the lock's hold
    this.beat = null;  // the heartbeat's timer, without Web Locks
  }

  // Whether this tab has the game, after waiting `waitMs` for it at the most.
  async claim(waitMs) {
    if (!this.locks) return this.poll(waitMs);
    try {
      return await this.hold({ signal: AbortSignal.timeout(waitMs) });
    } catch (error) {
      if (error?.name === 'TimeoutError' || error?.name === 'AbortError') return false;
      return true;  // no lock to be had here (an opaque origin): play without one
    }
  }

  // Resolves once this tab has the game, however long that takes.
  async wait() {
    if (!this.locks) return this.poll(Infinity);
    try {
      return await this.hold({});
    } catch {
      return true;
    }
  }

  // Asks the tab that has the game to save, stop and let go.
  askToHandOver() {
    const message = { type: 'hand-over', from: this.id };
    if (this.channel) {
      this.channel.postMessage(message);
      return;
    }
    try {
      localStorage.setItem(HAND_OVER_KEY, JSON.stringify({ ...message, at: Date.now() }));
    } catch {
      // without storage or a channel no tab can hear another: nothing is shared either
    }
  }

  // Calls `handler` when another tab asks for the game.
  onHandOver(handler) {
    const heard = (message) => {
      if (message?.type === 'hand-over' && message.from !== this.id) handler();
    };
    this.channel?.addEventListener('message', (event) => heard(event.data));
    window.addEventListener('storage', (event) => {
      if (event.key !== HAND_OVER_KEY || !event.newValue) return;
      try {
        heard(JSON.parse(event.newValue));
      } catch {
        // not ours
      }
    });
  }

  release() {
    this.letGo?.();
    this.letGo = null;
    if (this.beat !== null) {
      clearInterval(this.beat);
      this.beat = null;
      if (this.heartbeat()?.id === this.id) removeStored(HEARTBEAT_KEY);
    }
  }

  hold(options) {
    return new Promise((resolve, reject) => {
      this.locks
        .request(LOCK_NAME, options, () => {
          resolve(true);
          return new Promise((letGo) => {
            this.letGo = letGo;
          });
        })
        .catch(reject);
    });
  }

  // Without Web Locks: the game is elsewhere while another tab's heartbeat is fresh.
  heartbeat() {
    try {
      return JSON.parse(localStorage.getItem(HEARTBEAT_KEY));
    } catch {
      return null;
    }
  }

  heldElsewhere() {
    const beat = this.heartbeat();
    return Boolean(beat && beat.id !== this.id && Date.now() - beat.at < HEARTBEAT_STALE_MS);
  }

  poll(waitMs) {
    const until = Date.now() + waitMs;
    return new Promise((resolve) => {
      const look = () => {
        if (!this.heldElsewhere()) {
          this.startBeating();
          resolve(true);
        } else if (Date.now() >= until) {
          resolve(false);
        } else {
          setTimeout(look, 100);
        }
      };
      look();
    });
  }

  startBeating() {
    const write = () => {
      try {
        localStorage.setItem(HEARTBEAT_KEY, JSON.stringify({ id: this.id, at: Date.now() }));
      } catch {
        // without storage there is no save to overwrite
      }
    };
    write();
    this.beat = setInterval(write, HEARTBEAT_MS);
    window.addEventListener('pagehide', () => this.release());
  }
}

function removeStored(key) {
  try {
    localStorage.removeItem(key);
  } catch {
    // nothing to remove
  }
}
