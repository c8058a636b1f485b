// The browser build in headless Chromium (software GL) at 390 × 844, as a
// phone: the time from navigation to the first frame and to the first frame
// of the menu that can be played, the frame times of the demo, the longest
// frame while the map's planets are built, and the bytes sent (gzip). The
// desktop build's figures for the same things come from bench_demo in the
// same run (BENCHMARKS.md puts them side by side).
//
//   STARHOP_SITE=build-web/site node bench/web/PageBench.mjs [--runs N]
import { startServer } from '../../web/serve.mjs';
import { launchChromium } from '../../tests/web/support/Browser.mjs';
import { Game, kPhonePortrait } from '../../tests/web/support/Game.mjs';

const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 5;

// Every animation frame's length, as the page lives it, from the first on.
function recordFrames() {
  window.starhopFrameLog = [];
  let last = null;
  const tick = (now) => {
    if (last !== null) window.starhopFrameLog.push({ at: now, ms: now - last });
    last = now;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

const bytes = new Map();
const server = await startServer({ site: process.env.STARHOP_SITE, port: 0, onBytes: (file, n) => bytes.set(file, n) });
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium();

const start = { firstFrame: [], firstScene: [], longest: [] };
const mapLongest = [], mapBuild = [];
// The frames that began after `from` and ended by `to`.
const framesBetween = async (game, from, to) => (await game.page.evaluate(() => window.starhopFrameLog))
  .filter((f) => f.at - f.ms >= from && f.at <= to).map((f) => f.ms);
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext(kPhonePortrait);
  await context.addInitScript(recordFrames);
  const game = await Game.open(context, `${origin}/`, { touch: true });
  // The menu planet is built a share a frame too: its frames count.
  await game.waitFor('PlanetBuilds.pending', (v) => v === 0, 60000);
  await game.page.waitForTimeout(500);
  const page = await game.page.evaluate(() => window.starhopPage);
  start.firstFrame.push(page.firstFrame);
  start.firstScene.push(page.firstScene);
  start.longest.push(Math.max(...await framesBetween(game, page.firstFrame, await game.page.evaluate(() => performance.now()))));

  await game.press('Play');
  await game.press('Candidate 1');
  await game.press('Candidate 2');
  const from = await game.page.evaluate(() => performance.now());
  await game.press('Depart');
  await game.waitFor('MiniMapPointanClick.Raycaston', (v) => v === true);
  await game.waitFor('PlanetBuilds.pending', (v) => v === 0, 60000);
  const to = await game.page.evaluate(() => performance.now());
  mapLongest.push(Math.max(...await framesBetween(game, from, to)));
  mapBuild.push(to - from);
  await context.close();
}

// The demo, its frames at the desktop demo's size; drawn once an animation frame.
const demo = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const demoPage = await demo.newPage();
const demoFrames = [];
await demoPage.exposeFunction('starhopBenchFrame', (ms) => demoFrames.push(ms));
await demoPage.addInitScript(() => {
  let last = null;
  const tick = (now) => {
    if (last !== null) window.starhopBenchFrame(now - last);
    last = now;
    if (!window.starhopPage || !window.starhopPage.ended) requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
});
await demoPage.goto(`${origin}/?demo&seed=1`);
await demoPage.waitForFunction(() => window.starhopPage.ended, null, { timeout: 300000 });
await demo.close();
await browser.close();
server.close();

const total = [...bytes.values()].reduce((a, b) => a + b, 0);
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';
console.log(`runs: ${runs} (medians)`);
console.log(`first frame:             ${median(start.firstFrame).toFixed(0)} ms after navigation`);
console.log(`first playable frame:    ${median(start.firstScene).toFixed(0)} ms after navigation`);
console.log(`longest frame after the first, menu planet built: ${median(start.longest).toFixed(1)} ms (worst run ${Math.max(...start.longest).toFixed(1)} ms)`);
console.log(`map: Depart to planets built: ${median(mapBuild).toFixed(0)} ms; longest frame ${median(mapLongest).toFixed(1)} ms (worst run ${Math.max(...mapLongest).toFixed(1)} ms)`);
console.log(`demo animation frames:   median ${median(demoFrames).toFixed(1)} ms, 95th percentile ${percentile(demoFrames, 0.95).toFixed(1)} ms, longest ${Math.max(...demoFrames).toFixed(1)} ms (${demoFrames.length} frames)`);
for (const name of ['starhop.wasm', 'starhop.js', 'starhop.data'])
  console.log(`sent ${name.padEnd(14)} ${kb(bytes.get(name) || 0)} (gzip)`);
console.log(`sent in all:             ${kb(total)} (${[...bytes.keys()].length} files, page and icons included)`);
