// The web build's figures in headless Chromium: level 45's frame times from the page's
// own report, the bytes the page's files take on the wire, and the time from
// navigation to the menu's first frame.
// usage: node bench-web.mjs --site URL
import { launch, run } from '../../tests/web/web-tests.mjs';

const i = process.argv.indexOf('--site');
const site = (i > 0 ? process.argv[i + 1] : 'http://127.0.0.1:8080').replace(/\/$/, '');

// Bytes received for each file of one page load, as sent (compressed where it was).
async function firstFrame(browser, query) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const urls = new Map(), bytes = new Map();
  cdp.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  cdp.on('Network.loadingFinished', (e) => bytes.set(e.requestId, e.encodedDataLength));
  await page.goto(`${site}/?${query}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.brawlerFirstFrame !== undefined, { timeout: 60000, polling: 20 });
  const ms = await page.evaluate(() => window.brawlerFirstFrame);
  await page.close();
  const files = [...bytes].map(([id, n]) => [new URL(urls.get(id) || 'http://x/?').pathname, n]);
  return { ms, files };
}

const { browser, close } = await launch();
const cold = await firstFrame(browser, 'scene=MainMenu&store=bench-menu');
const again = await firstFrame(browser, 'scene=MainMenu&store=bench-menu2');
const total = cold.files.reduce((sum, [, n]) => sum + n, 0);
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 720 });
const level = await run(page, 'seed=7&level=45&autoplay=good&seconds=30&report&store=bench-level');
await close();

const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
console.log('file                 transferred');
for (const [path, n] of cold.files.sort((a, b) => b[1] - a[1])) console.log(`${path.padEnd(20)} ${mb(n)}`);
console.log(`total                ${mb(total)}   (goal <= 8 MB)`);
console.log(`first menu frame     ${cold.ms.toFixed(0)} ms after navigation, ${again.ms.toFixed(0)} ms on a second load (goal <= 2500 ms)`);
console.log(`level 45 frames      median ${level.frame_ms.median.toFixed(2)} ms, p99 ${level.frame_ms.p99.toFixed(2)} ms over ${level.frames} frames (goals <= 4 ms, <= 8 ms)`);
