// Debian's Chromium, headless, for the browser test and its benchmark:
// found on PATH (or where STARHOP_CHROMIUM points), never downloaded, with a
// fresh profile each launch and nothing that reaches the network.
import { chromium } from 'playwright-core';
import { accessSync, constants } from 'node:fs';
import path from 'node:path';

export function findChromium() {
  const named = process.env.STARHOP_CHROMIUM;
  const candidates = named ? [named] : (process.env.PATH || '').split(':').flatMap((folder) =>
    ['chromium', 'chromium-browser'].map((name) => path.join(folder, name)));
  for (const candidate of candidates) {
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium found (scripts/setup.sh --web installs Debian\'s chromium; STARHOP_CHROMIUM names another)');
}

// Playwright gives each launch a fresh, temporary profile of its own (the
// --user-data-dir that Chromium is started with) and adds --no-sandbox.
export async function launchChromium() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}
