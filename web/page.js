'use strict';
// The page around the game: fits the canvas to the window at 16:9, checks that the
// browser can run and keep the game, keeps one tab per save, turns the address's
// parameters into the game's command line, copies the save into IndexedDB after every
// commit, and shows the run's report when it ends.
(() => {
  const kWidth = 1280, kHeight = 720;
  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);
  const canvas = $('canvas');
  const recentErrors = [];
  let playing = false;

  function showMessage(text, title = 'brawler: message') {
    $('loading').hidden = true;
    $('turn').hidden = true;
    $('messageText').textContent = text;
    $('message').hidden = false;
    document.title = title;
  }

  // Letterboxed at 16:9 in whatever window the page has, upright phones included.
  function fit() {
    const w = window.innerWidth, h = window.innerHeight;
    const scale = Math.min(w / kWidth, h / kHeight);
    const cw = Math.round(kWidth * scale), ch = Math.round(kHeight * scale);
    Object.assign(canvas.style, {
      width: cw + 'px', height: ch + 'px',
      left: Math.floor((w - cw) / 2) + 'px', top: Math.floor((h - ch) / 2) + 'px',
    });
    const touch = navigator.maxTouchPoints > 0 || 'ontouchstart' in window;
    $('turn').hidden = !(playing && touch && h > w);
  }

  function saveName() {
    const name = (params.get('store') || 'brawler').replace(/[^A-Za-z0-9_-]/g, '_');
    return name || 'brawler';
  }

  // The address's parameters as the game's command line.
  const kFlags = ['until-result', 'render', 'verbose'];
  const kValued = ['seed', 'level', 'scene', 'frames', 'seconds', 'ads', 'iap', 'sign-in', 'share', 'fixed-dt', 'at', 'time-url'];
  function commandLine() {
    const args = ['--data', '/assets', `--store=/save/${saveName()}.db`];
    for (const [key, value] of params) {
      if (key === 'autoplay') args.push(value ? `--autoplay=${value}` : '--autoplay');
      else if (kFlags.includes(key)) args.push('--' + key);
      else if (kValued.includes(key)) args.push(`--${key}=${value}`);
      // The shared boards, by default on the service that serves the page.
      else if (key === 'game-service') args.push(`--game-service=${value || location.origin}`);
    }
    if (!params.has('time-url')) args.push(`--time-url=${location.origin}/time`);
    // A scripted run steps the game as the desktop's headless runs do, 1/60 s a frame,
    // so it plays out the same on any machine; a player's run follows the real clock.
    const scripted = ['autoplay', 'input', 'until-result', 'frames', 'seconds'].some((k) => params.has(k));
    if (scripted && !params.has('fixed-dt')) args.push(`--fixed-dt=${1 / 60}`);
    if (params.has('report')) args.push('--report=/run/report.json');
    if (params.has('screenshot')) args.push('--screenshot=/run/screenshot.png');
    if (params.has('input')) args.push('--input=/run/input.txt');
    return args;
  }

  function storageWorks() {
    return new Promise((resolve) => {
      let request = null;
      try {
        request = window.indexedDB ? indexedDB.open('brawler-probe') : null;
      } catch (e) {
        request = null;
      }
      if (!request) return resolve(false);
      request.onsuccess = () => { request.result.close(); resolve(true); };
      request.onerror = () => resolve(false);
      request.onblocked = () => resolve(true);
    });
  }

  // One playing tab per save, so two copies never pay or spend the same coins: the
  // Web Locks API where the page has it, else a question to the other tabs. A tab
  // being reloaded or closed lets go within moments, so the lock is waited for a little.
  function holdSave(name) {
    const lockName = 'brawler-save:' + name;
    if (navigator.locks && navigator.locks.request) {
      const wait = window.AbortSignal && AbortSignal.timeout ? { signal: AbortSignal.timeout(2000) } : { ifAvailable: true };
      return new Promise((resolve) => {
        navigator.locks.request(lockName, wait, (lock) => {
          resolve(lock !== null);
          return lock ? new Promise(() => {}) : undefined; // held as long as the page lives
        }).catch((e) => resolve(e.name !== 'AbortError' && e.name !== 'TimeoutError'));
      });
    }
    if (!('BroadcastChannel' in window)) return Promise.resolve(true);
    return new Promise((resolve) => {
      const channel = new BroadcastChannel(lockName);
      let taken = false, held = false;
      channel.onmessage = (e) => {
        if (e.data === 'playing') taken = true;
        else if (e.data === 'who' && held) channel.postMessage('playing');
      };
      channel.postMessage('who');
      setTimeout(() => { held = !taken; resolve(held); }, 300);
    });
  }

  // Copies of the save into IndexedDB; one asked for while another runs follows it.
  let saving = false, saveAgain = false, savedWaiters = [];
  function whenSaved() {
    return new Promise((resolve) => (saving ? savedWaiters.push(resolve) : resolve()));
  }
  function saveToStorage() {
    if (saving) {
      saveAgain = true;
      return whenSaved();
    }
    saving = true;
    const done = whenSaved();
    FS.syncfs(false, (err) => {
      if (err) console.error('The save could not be copied to storage', err);
      saving = false;
      if (saveAgain) {
        saveAgain = false;
        saveToStorage().then(() => savedWaiters.splice(0).forEach((f) => f()));
      } else {
        savedWaiters.splice(0).forEach((f) => f());
      }
    });
    return done;
  }

  // Browsers start sound only after a press: the first one starts it.
  function resumeAudio() {
    const sdl = window.Module && Module.SDL2;
    const context = sdl && sdl.audioContext;
    if (context && context.state !== 'running') context.resume().catch(() => {});
  }

  function readRunFile(path) {
    try {
      return FS.readFile(path, { encoding: 'utf8' });
    } catch (e) {
      return '';
    }
  }

  async function runEnded(status) {
    playing = false;
    await saveToStorage();
    if (params.has('report')) $('report').textContent = readRunFile('/run/report.json');
    window.brawlerStatus = status;
    document.title = status === 0 ? 'brawler: done' : 'brawler: failed';
  }

  function startGame(inputText) {
    const fill = $('fill'), status = $('status');
    window.Module = {
      canvas,
      arguments: commandLine(),
      print: (text) => console.log(text),
      printErr: (text) => {
        console.warn(text);
        recentErrors.push(text);
        if (recentErrors.length > 5) recentErrors.shift();
      },
      setStatus: (text) => {
        const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
        if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
        if (text) status.textContent = text.replace(/\(.*\)/, '').trim() || 'Loading…';
      },
      preRun: [() => {
        FS.mkdir('/save');
        FS.mount(IDBFS, {}, '/save');
        FS.mkdir('/run');
        if (inputText !== null) FS.writeFile('/run/input.txt', inputText);
        Module.addRunDependency('save');
        FS.syncfs(true, (err) => {
          if (err) showMessage('Your save could not be read from this browser\'s storage: ' + err);
          else Module.removeRunDependency('save');
        });
      }],
      onRunStart: () => {
        playing = true;
        $('loading').hidden = true;
        $('fullscreen').hidden = !document.fullscreenEnabled;
        fit();
      },
      onFirstFrame: () => { window.brawlerFirstFrame = performance.now(); },
      onRunEnd: (code) => { runEnded(code); },
      saveToStorage,
      postRun: [() => {
        if (!playing && document.title !== 'brawler: done') {
          showMessage('The game could not start. ' + recentErrors.join(' '), 'brawler: failed');
        }
      }],
      onAbort: (what) => showMessage('The game stopped: ' + what, 'brawler: failed'),
    };
    const script = document.createElement('script');
    script.src = 'brawler.js';
    script.onerror = () => showMessage('The game could not be loaded. Check the connection and reload.', 'brawler: failed');
    document.body.appendChild(script);
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
      return;
    }
    document.documentElement.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
  }

  async function main() {
    fit();
    window.addEventListener('resize', fit);
    window.addEventListener('orientationchange', fit);
    // Nothing on the page scrolls, zooms or selects: every touch belongs to the game.
    for (const type of ['touchmove', 'gesturestart', 'dblclick', 'contextmenu'])
      document.addEventListener(type, (e) => e.preventDefault(), { passive: false });
    for (const type of ['pointerdown', 'touchstart', 'keydown'])
      window.addEventListener(type, resumeAudio, { capture: true });
    $('fullscreen').addEventListener('click', toggleFullscreen);
    // The save is copied when the page goes away or out of sight, whatever is under way.
    window.addEventListener('pagehide', () => { if (playing) saveToStorage(); });
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden' && playing) saveToStorage();
    });

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      showMessage('This browser cannot run WebAssembly, which the game needs. ' +
                  'Try a current Chrome, Firefox, Safari or Edge.');
      return;
    }
    if (!(await storageWorks())) {
      showMessage('This browser refuses the game its storage (IndexedDB), where your coins and levels are kept. ' +
                  'Allow this site to store data (private windows often refuse it), then reload.');
      return;
    }
    if (!(await holdSave(saveName()))) {
      showMessage('Tarnwick Brawler is already open in another tab on this save. ' +
                  'Play on there, or close that tab and reload this one.');
      return;
    }
    let inputText = null;
    if (params.has('input')) {
      try {
        const answer = await fetch(params.get('input'));
        if (!answer.ok) throw new Error('status ' + answer.status);
        inputText = await answer.text();
      } catch (e) {
        showMessage('The input script ' + params.get('input') + ' could not be loaded (' + e.message + ').', 'brawler: failed');
        return;
      }
    }
    startGame(inputText);
  }

  main();
})();
