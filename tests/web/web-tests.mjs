// Plays the web build in headless Chromium: a level won and its coins kept across a
// reload, a level won and put on the game service's shared boards, a level won with
// touches only on a phone, the menu's first frame against the
// desktop's, and the messages for refused storage and a second tab.
// usage: node web-tests.mjs --site URL --desktop-menu PNG
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const option = (name) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : undefined;
};
const site = (option('--site') || 'http://127.0.0.1:8080').replace(/\/$/, '');
const desktopMenu = option('--desktop-menu');
const only = option('--only');
// Share of the menu's pixels allowed to differ at all from the desktop's first frame:
// both draw with the same rasteriser and the same font libraries.
const kMenuPixelShare = 0.001;

export function chromiumArgs(userDataDir) {
  const args = ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--mute-audio', `--user-data-dir=${userDataDir}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

export async function launch() {
  const userDataDir = mkdtempSync(join(tmpdir(), 'brawler-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    headless: true, args: chromiumArgs(userDataDir), ignoreDefaultArgs: ['--enable-automation'],
  });
  return { browser, close: async () => { await browser.close(); rmSync(userDataDir, { recursive: true, force: true }); } };
}

// Opens the page with these parameters and waits for the run to end; its report.
export async function run(page, query, { timeout = 180000, during } = {}) {
  await page.goto(`${site}/?${query}`, { waitUntil: 'load' });
  if (during) await during(page);
  await page.waitForFunction(() => document.title.startsWith('brawler: '), { timeout, polling: 100 });
  const title = await page.title();
  const report = await page.$eval('#report', (e) => e.textContent);
  if (title !== 'brawler: done') {
    const message = await page.$eval('#messageText', (e) => e.textContent);
    throw new Error(`${query}: the page says "${title}" ${message}`);
  }
  return report ? JSON.parse(report) : null;
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// The taps that win level 1 on seed 7, sent as touches at their game times: each a
// touchstart and a touchend on the canvas, sent from the page in the animation frame in
// which the game reaches the tap's time, so that they land on the next frame however
// busy the machine is (sent from outside they may arrive frames late).
async function touchTaps(page) {
  const taps = readFileSync(join(here, 'level1-taps.txt'), 'utf8').split('\n')
    .filter((l) => l && !l.startsWith('#')).map((l) => l.trim().split(/\s+/).map(Number));
  await page.waitForFunction(() => window.Module && Module.gameFrames > 0, { timeout: 60000, polling: 50 });
  await page.evaluate((taps) => new Promise((resolve) => {
    const canvas = document.getElementById('canvas');
    let next = 0;
    const touch = (x, y, identifier, type) => {
      const r = canvas.getBoundingClientRect(), scale = r.width / 1280;
      const point = new Touch({ identifier, target: canvas, clientX: r.left + x * scale, clientY: r.top + y * scale,
        pageX: r.left + x * scale, pageY: r.top + y * scale, radiusX: 4, radiusY: 4, force: 1 });
      const down = type === 'touchstart' ? [point] : [];
      canvas.dispatchEvent(new TouchEvent(type, { touches: down, targetTouches: down, changedTouches: [point],
        bubbles: true, cancelable: true }));
    };
    const frame = () => {
      if (document.title.startsWith('brawler: ')) return resolve();
      while (next < taps.length && Module.gameSeconds >= taps[next][0]) {
        const [, x, y] = taps[next];
        next++;
        touch(x, y, next, 'touchstart');
        touch(x, y, next, 'touchend');
      }
      if (next < taps.length) requestAnimationFrame(frame);
      else resolve();
    };
    requestAnimationFrame(frame);
  }), taps);
}

// Share of pixels where the page's screenshot and the desktop's PNG differ, and where.
async function menuDifference(page, png) {
  const dataUrl = 'data:image/png;base64,' + readFileSync(png).toString('base64');
  return page.evaluate(async (url) => {
    const load = async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      return image;
    };
    const shot = FS.readFile('/run/screenshot.png');
    const webImage = await load(URL.createObjectURL(new Blob([shot], { type: 'image/png' })));
    const image = await load(url);
    const read = (source) => {
      const c = document.createElement('canvas');
      c.width = 1280; c.height = 720;
      const g = c.getContext('2d');
      g.drawImage(source, 0, 0, 1280, 720);
      return g.getImageData(0, 0, 1280, 720).data;
    };
    const desktop = read(image), web = read(webImage);
    let differ = 0, box = [1280, 720, -1, -1];
    for (let i = 0; i < desktop.length; i += 4) {
      const d = Math.max(Math.abs(desktop[i] - web[i]), Math.abs(desktop[i + 1] - web[i + 1]), Math.abs(desktop[i + 2] - web[i + 2]));
      if (d > 0) {
        differ++;
        const x = (i / 4) % 1280, y = Math.floor(i / 4 / 1280);
        box = [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)];
      }
    }
    return { share: differ / (1280 * 720), box };
  }, dataUrl);
}

const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

const cases = [
  ['level 1 won with the built-in player pays 27 coins, still there after a reload', async (b) => {
    const page = await b.newPage();
    const won = await run(page, 'seed=7&level=1&autoplay=good&until-result&report&store=t1');
    expect(won.result === 'win' && won.coins === 27 && won.coin_delta === 27, `report ${JSON.stringify(won)}`);
    const reloaded = await run(page, 'scene=MainMenu&report&frames=30&store=t1');
    expect(reloaded.coins === 27 && reloaded.coin_delta === 0, `after the reload: report ${JSON.stringify(reloaded)}`);
    await page.close();
  }],
  ['with the game service on, level 1 won is signed in, sent and on the shared level board', async (b) => {
    const page = await b.newPage();
    const won = await run(page, 'seed=7&level=1&autoplay=good&until-result&report&store=t6&game-service');
    expect(won.result === 'win' && won.coins === 27, `report ${JSON.stringify(won)}`);
    // Sent during the run or, as on the desktop, on the next start.
    const board = async () => (await fetch(`${site}/v1/boards/level`)).json();
    let level = await board();
    if (level.total === 0) {
      await run(page, 'scene=MainMenu&frames=300&report&store=t6&game-service');
      level = await board();
    }
    expect(level.total === 1 && level.top[0].score === 1, `level board ${JSON.stringify(level)}`);
    const coins = await (await fetch(`${site}/v1/boards/coins`)).json();
    expect(coins.total === 1 && coins.top[0].score === 27, `coins board ${JSON.stringify(coins)}`);
    await page.close();
  }],
  ['touches alone win level 1 on a phone', async (b) => {
    const page = await b.newPage();
    await page.setViewport(phone);
    let mice = 0;
    await page.exposeFunction('countMouse', () => { mice++; });
    await page.evaluateOnNewDocument(() => {
      for (const t of ['mousedown', 'mouseup', 'click']) window.addEventListener(t, () => window.countMouse(), true);
    });
    const r = await run(page, 'seed=7&level=1&until-result&report&store=t2', { during: touchTaps });
    expect(r.result === 'win' && r.coins === 27, `report ${JSON.stringify(r)}`);
    expect(mice === 0, `${mice} mouse events reached the page`);
    await page.close();
  }],
  ['the menu\'s first frame looks as on the desktop', async (b) => {
    expect(desktopMenu, 'no desktop frame given (--desktop-menu)');
    const page = await b.newPage();
    await page.setViewport({ width: 1280, height: 720 });
    await run(page, 'scene=MainMenu&frames=1&screenshot&store=t3');
    const { share, box } = await menuDifference(page, desktopMenu);
    console.log(`    ${(share * 100).toFixed(3)}% of the pixels differ, within x ${box[0]}..${box[2]}, y ${box[1]}..${box[3]}`);
    expect(share <= kMenuPixelShare, `${(share * 100).toFixed(2)}% of the pixels differ`);
    await page.close();
  }],
  ['a browser that refuses storage gets a message', async (b) => {
    const page = await b.newPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
    });
    await page.goto(`${site}/?store=t4`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.title === 'brawler: message', { timeout: 30000 });
    const text = await page.$eval('#messageText', (e) => e.textContent);
    expect(/storage/.test(text) && await page.$eval('#message', (e) => !e.hidden), `message "${text}"`);
    await page.close();
  }],
  ['a second tab on the same save is told the game is open elsewhere', async (b) => {
    const first = await b.newPage();
    await first.goto(`${site}/?scene=MainMenu&store=t5`, { waitUntil: 'load' });
    await first.waitForFunction(() => window.Module && Module.gameFrames > 0, { timeout: 60000 });
    const second = await b.newPage();
    await second.goto(`${site}/?scene=MainMenu&store=t5`, { waitUntil: 'load' });
    await second.waitForFunction(() => document.title === 'brawler: message', { timeout: 30000 });
    const text = await second.$eval('#messageText', (e) => e.textContent);
    expect(/another tab/.test(text), `message "${text}"`);
    await second.close();
    await first.close();
  }],
];

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { browser, close } = await launch();
  let failed = 0;
  for (const [name, body] of cases) {
    if (only && !name.includes(only)) continue;
    const start = Date.now();
    try {
      await body(browser);
      console.log(`ok   ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`FAIL ${name}: ${e.message}`);
    }
  }
  await close();
  process.exit(failed ? 1 : 0);
}
