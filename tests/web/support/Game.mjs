// The game in a page, as the browser test and the benchmark see it: its
// state dump (the one play/StateSnapshot gives scripts), where its objects
// stand, taps on them by touch or by mouse, and what the page said.
export const kPhonePortrait = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const kPhoneLandscape = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const kDesktop = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

export class Game {
  constructor(page, { touch }) {
    this.page = page;
    this.touch = touch;
    this.errors = [];
    this.lines = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
      if (message.type() === 'log') this.lines.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  static async open(context, url, options) {
    const game = new Game(await context.newPage(), options);
    await game.page.goto(url);
    await game.waitForScene();
    return game;
  }

  // Until a frame showing a scene is on screen.
  async waitForScene(timeout = 30000) {
    await this.page.waitForFunction(() => window.starhopPage && window.starhopPage.firstScene !== null, null,
      { timeout });
  }

  async state() {
    return JSON.parse(await this.page.evaluate(() => Module.ccall('starhop_state', 'string', [], [])));
  }

  // The value at one state path, read no further than it needs.
  async stateAt(path) {
    const json = await this.page.evaluate((p) => Module.ccall('starhop_state_for', 'string', ['string'], [p]), path);
    return JSON.parse(json)[path];
  }

  // The value at a state path, once `accept` takes it; fails with the last seen.
  async waitFor(path, accept, timeout = 20000) {
    const until = Date.now() + timeout;
    let value;
    for (;;) {
      value = await this.stateAt(path);
      if (accept(value)) return value;
      if (Date.now() > until) throw new Error(`${path} is ${JSON.stringify(value)}, waited ${timeout} ms`);
      await this.page.waitForTimeout(50);
    }
  }

  async pointOf(name) {
    const answer = await this.page.evaluate((n) => Module.ccall('starhop_point_of', 'string', ['string'], [n]), name);
    if (!answer) return null;
    const [x, y] = answer.split(' ').map(Number);
    return { x, y };
  }

  async tapPoint({ x, y }) {
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
    // Two animation frames: one sees the press and release, the next what they did.
    await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  }

  // Taps an object where the player sees it, once it is on screen.
  async tap(name) {
    const until = Date.now() + 20000;
    let point = await this.pointOf(name);
    while (!point && Date.now() < until) {
      await this.page.waitForTimeout(50);
      point = await this.pointOf(name);
    }
    if (!point) throw new Error(`'${name}' is not on screen`);
    await this.tapPoint(point);
  }

  // Taps a button once it can be pressed.
  async press(button) {
    await this.waitFor(`Button/${button}.interactable`, (v) => v === true);
    await this.tap(button);
  }
}
