// The browser build, played in Debian's headless Chromium as a player would:
// by touch on a phone held upright and sideways, and by mouse on a desktop.
// Each step is checked through the game's own state dump; the page must log
// no error, keep its settings across a reload, load offline, and say so
// plainly when WebGL2, storage or an asset is missing. The demo in the page
// prints what the desktop demo prints.
//
//   STARHOP_SITE=build-web/site [STARHOP_DESKTOP=build/bin/starhop] [STARHOP_SHOTS=DIR] node --test tests/web/browser.test.mjs
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import path from 'node:path';

import { startServer } from '../../web/serve.mjs';
import { launchChromium } from './support/Browser.mjs';
import { Game, kDesktop, kPhoneLandscape, kPhonePortrait } from './support/Game.mjs';
import { decodePng, foregroundShare } from './support/Png.mjs';

const site = process.env.STARHOP_SITE;
const shots = process.env.STARHOP_SHOTS;  // a folder to keep the pictures in, for a person to look at
let server, browser, origin;

before(async () => {
  assert.ok(site && existsSync(path.join(site, 'starhop.wasm')), 'STARHOP_SITE names the built site folder');
  server = await startServer({ site, port: 0 });
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium();
  if (shots) mkdirSync(shots, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function picture(game, name) {
  const png = await game.page.screenshot({ path: shots ? path.join(shots, `${name}.png`) : undefined });
  return foregroundShare(decodePng(png));
}

// On the map: before the first hop any planet of the first row may be
// charted, so the first that the travel button accepts is a legal hop.
async function chartFirstHop(game) {
  for (let planet = 1; planet <= 40; ++planet) {
    const point = await game.pointOf(`Planet ${planet}`);
    if (!point) continue;
    await game.tapPoint(point);
    if (await game.stateAt('Button/Travel.interactable') === true) return planet;
  }
  throw new Error('no planet on the map could be charted');
}

// Main menu, crew (two shipmates), map, a legal hop, the ship, flying.
async function playFirstHop(game, name) {
  assert.equal(await game.stateAt('Scene.name'), 'Main Menu');
  assert.equal(await game.pointOf('Quit'), null, 'no Quit button in a browser tab');
  assert.ok(await picture(game, `${name}-menu`) > 0.02, 'the first frames show the menu');

  await game.press('Play');
  await game.waitFor('Scene.name', (v) => v === 'Crew Selection');
  await game.press('Candidate 2');
  await game.press('Candidate 5');
  await game.waitFor('Button/Depart.interactable', (v) => v === true);
  const first = await game.stateAt('Text/First shipmate Name.text');
  await game.press('Depart');

  await game.waitFor('Scene.name', (v) => v === 'Program');
  await game.waitFor('Camera/Map Camera.enabled', (v) => v === true);
  await game.waitFor('MiniMapPointanClick.Raycaston', (v) => v === true);
  await picture(game, `${name}-map`);
  await chartFirstHop(game);
  await game.press('Travel');
  await game.waitFor('Star Map/MiniMapPointanClick.Planetpopup', (v) => v === 1);

  await game.press('To The Ship');
  await game.waitFor('MovingSpeed.Shipmoving', (v) => v === false);
  await game.press('Fly');
  await game.waitFor('MovingSpeed.Shipmoving', (v) => v === true);
  const dump = await game.state();
  assert.equal(dump['Scene.name'], 'Program');
  assert.equal(dump['Camera/Map Camera.enabled'], false, 'the map gave way to the ship view');
  assert.ok(await picture(game, `${name}-flying`) > 0.02, 'the ship view shows');
  return first;
}

describe('the page played', () => {
  for (const [name, device, touch] of [
    ['phone-portrait', kPhonePortrait, true],
    ['phone-landscape', kPhoneLandscape, true],
    ['desktop', kDesktop, false],
  ]) {
    test(`${name}: menu, crew, map, a legal hop, the ship, flying; kept across a reload`, async () => {
      const context = await browser.newContext(device);
      try {
        const game = await Game.open(context, `${origin}/`, { touch });
        const drawable = await game.page.evaluate(() => [canvas.width, canvas.height]);
        assert.deepEqual(drawable, [device.viewport.width * device.deviceScaleFactor,
          device.viewport.height * device.deviceScaleFactor], 'the canvas fills the page at the pixel ratio');
        const shipmate = await playFirstHop(game, name);

        await game.page.reload();
        await game.waitForScene();
        assert.equal(await game.stateAt('Prefs/FirstShipmate'), shipmate, 'the crew pick survived the reload');
        assert.deepEqual(game.errors, []);
      } finally {
        await context.close();
      }
    });
  }

  test('a phone turned sideways: the canvas follows, the game goes on', async () => {
    const context = await browser.newContext(kPhonePortrait);
    try {
      const game = await Game.open(context, `${origin}/`, { touch: true });
      await game.page.setViewportSize(kPhoneLandscape.viewport);
      await game.waitFor('Scene.name', (v) => v === 'Main Menu');
      await game.page.waitForFunction(() => canvas.width === 844 * 3 && canvas.height === 390 * 3);
      await game.press('Play');
      await game.waitFor('Scene.name', (v) => v === 'Crew Selection');
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });

  test('a page that is hidden pauses the game as losing focus does', async () => {
    const context = await browser.newContext(kPhonePortrait);
    try {
      const game = await Game.open(context, `${origin}/`, { touch: true });
      const focused = () => game.page.evaluate(() => Module.ccall('starhop_focused', 'number', [], []));
      assert.equal(await focused(), 1);
      await game.page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      assert.equal(await focused(), 0);
    } finally {
      await context.close();
    }
  });
});

describe('the page offline and in trouble', () => {
  test('after the first visit it loads and plays offline', async () => {
    const context = await browser.newContext(kPhonePortrait);
    try {
      const game = await Game.open(context, `${origin}/`, { touch: true });
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await context.setOffline(true);
      await game.page.reload();
      await game.waitForScene();
      await game.press('Play');
      await game.waitFor('Scene.name', (v) => v === 'Crew Selection');
    } finally {
      await context.close();
    }
  });

  test('no WebGL2: a message on the page, not a blank canvas', async () => {
    const context = await browser.newContext(kPhonePortrait);
    try {
      await context.addInitScript(() => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
        };
      });
      const page = await context.newPage();
      await page.goto(`${origin}/`);
      await page.waitForSelector('#fault:not([hidden])');
      assert.match(await page.textContent('#fault'), /WebGL2/);
    } finally {
      await context.close();
    }
  });

  test('storage refused: the game plays on and says settings will not be kept', async () => {
    const context = await browser.newContext(kPhonePortrait);
    try {
      await context.addInitScript(() => {
        IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); };
      });
      const game = await Game.open(context, `${origin}/`, { touch: true });
      await game.page.waitForSelector('#notice:not([hidden])');
      assert.match(await game.page.textContent('#notice'), /settings will not be kept/);
      await game.press('Play');
      await game.waitFor('Scene.name', (v) => v === 'Crew Selection');
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });

  test('storage full: the first write that fails says settings will not be kept', async () => {
    const context = await browser.newContext(kPhonePortrait);
    try {
      await context.addInitScript(() => {
        IDBObjectStore.prototype.put = () => { throw new DOMException('full', 'QuotaExceededError'); };
      });
      const game = await Game.open(context, `${origin}/`, { touch: true });
      await game.press('Play');
      await game.press('Candidate 1');
      await game.press('Candidate 2');
      await game.press('Depart');
      await game.page.waitForSelector('#notice:not([hidden])');
      assert.match(await game.page.textContent('#notice'), /settings will not be kept/);
      await game.waitFor('Scene.name', (v) => v === 'Program');
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });

  test('an asset that does not load is named on the page', async () => {
    const context = await browser.newContext(kPhonePortrait);
    try {
      await context.route('**/starhop.data', (route) => route.fulfill({ status: 404, body: 'gone' }));
      const page = await context.newPage();
      await page.goto(`${origin}/`);
      await page.waitForSelector('#fault:not([hidden])');
      assert.match(await page.textContent('#fault'), /starhop\.data/);
    } finally {
      await context.close();
    }
  });
});

describe('the demo in the page', () => {
  const desktop = process.env.STARHOP_DESKTOP;
  test('prints what the desktop demo prints', { skip: !desktop && 'STARHOP_DESKTOP names no desktop program' },
    async () => {
      const seed = 3;
      let expected = '';
      try {
        expected = execFileSync(desktop, ['--demo', '--seed', String(seed)], { encoding: 'utf8' });
      } catch (failed) {
        expected = failed.stdout;  // a demo that reached not every milestone ends with status 1
      }
      const context = await browser.newContext(kDesktop);
      try {
        const game = new Game(await context.newPage(), { touch: false });
        await game.page.goto(`${origin}/?demo&seed=${seed}`);
        await game.page.waitForFunction(() => window.starhopPage.ended, null, { timeout: 240000 });
        const lines = game.lines.filter((line) => line.startsWith('demo:'));
        assert.deepEqual(lines, expected.trim().split('\n'));
        assert.deepEqual(game.errors, []);
      } finally {
        await context.close();
      }
    });
});
