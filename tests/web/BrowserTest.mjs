// The game in a real headless browser: Debian's chromium, driven by puppeteer-core, loads the page from a
// server on 127.0.0.1 and reads the game's own trace lines from the console (the page's "trace=-"). It
// checks that the page draws and plays what a headless desktop run of the same seed does (also with every
// core of the machine busy, where the page catches up on late ticks), that keys, a click and a pad play it
// from the cover through the shop and a run back to the cover, that sound waits for the first click, that
// coins survive a reload and that the back key leaves the game. As a player's app: it plays offline once
// visited, a new build replaces the old one whole, touch plays it on a phone held either way, of two
// tabs one saves, and its manifest installs it. It prints what reaches the first frame (bytes and time)
// and what a frame costs in time and in CPU time.
//
//   TAVOLINE_WEB_DIR   the page's folder (build/web/web)
//   TAVOLINE_ASSETS_DIR the assets baked into the page (build/web/assets), where the test finds buttons
//   TAVOLINE_SCREENSHOTS a folder for the phone's screenshots (build/web/screenshots)
//   TAVOLINE_RUNNER    a desktop build's runner, for the headless references (build/desktop/desktop/tavoline)
//   TAVOLINE_CHROMIUM  the browser; else chromium (or chromium-browser) on PATH
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { accessSync, appendFileSync, constants, cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { Worker } from 'node:worker_threads';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';
import { serveFolder } from '../../web/serve.mjs';
import { writeServiceWorker } from '../../web/stage-page.mjs';
import { widgetCentre } from './BakedLayout.mjs';

const WEB_DIR = process.env.TAVOLINE_WEB_DIR;
const RUNNER = process.env.TAVOLINE_RUNNER;
const ASSETS = process.env.TAVOLINE_ASSETS_DIR;
// Where the phone's screenshots go, to be looked at; none are kept without it.
const SCREENSHOTS = process.env.TAVOLINE_SCREENSHOTS;
// The fixed moment a headless run plays on unless told otherwise; the page is told the same.
const HEADLESS_MOMENT = 'date=2024-01-01&time=12:00:00';
// The headless runner's default seed (desktop/SharedScenario.h): a failing page can be watched headless.
const SCENARIO_SEED = 1;
// Long enough for a slow machine to load the page and play a few seconds.
const WAIT_MS = 60_000;
// A screen a button opens, a run's dialog, and the run itself when it shows take no tap and no key for
// 0.3 s after they show, so a press meant for what was there before is not theirs.
const SETTLING_FRAMES = 18;
// Two pictures match when at most this share of pixels differ by more than PIXEL_TOLERANCE in a channel:
// the browser draws through WebGL, the headless run through SDL's software renderer.
const PIXEL_TOLERANCE = 16;
const DIFFERING_SHARE = 0.005;
const NEW_PLAYER_COINS = 900000;
// The bot's run whose replay the page plays: a short one.
const REPLAYED_SEED = 5;
// The standard gamepad's buttons by position.
const PAD_A = 0;
const PAD_DOWN = 13;
// The cover's big start button, in the middle of the field (frontend/CoverScene.cpp).
const BIG_START = { x: 480, y: 220 };

function findChromium() {
  if (process.env.TAVOLINE_CHROMIUM) {
    return process.env.TAVOLINE_CHROMIUM;
  }
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error('no chromium on PATH; set TAVOLINE_CHROMIUM');
}

// A page of the game with its console read as it comes: trace lines parsed, other lines kept.
class GamePage {
  constructor(page) {
    this.page = page;
    this.trace = [];
    this.messages = [];
    this.waiters = [];
    page.on('console', (message) => {
      if (message.type() === 'error') {
        this.fail(`console error: ${message.text()} ${message.location()?.url ?? ''}`);
      }
      this.hear(message.text());
    });
    page.on('pageerror', (error) => this.fail(`page error: ${error.message}`));
  }

  // A broken page ends every wait at once, saying what broke.
  fail(why) {
    this.failure ??= why;
    this.hear(why);
  }

  hear(text) {
    if (text.startsWith('{"frame":')) {
      this.trace.push({ line: text, state: JSON.parse(text), at: performance.now() });
    } else {
      this.messages.push(text);
    }
    this.waiters = this.waiters.filter((waiter) => !waiter());
  }

  // Resolves with what `found` returns once it returns something, checked on every console line.
  until(what, found) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        const last = this.trace.at(-1)?.line ?? 'no trace line';
        reject(new Error(`waited ${WAIT_MS} ms for ${what}; last trace line: ${last}; console: ${this.messages.slice(-5).join(' | ')}`));
      }, WAIT_MS);
      const check = () => {
        if (this.failure) {
          clearTimeout(timer);
          reject(new Error(`${this.failure} (while waiting for ${what})`));
          return true;
        }
        const result = found();
        if (result) {
          clearTimeout(timer);
          resolve(result);
          return true;
        }
        return false;
      };
      if (!check()) {
        this.waiters.push(check);
      }
    });
  }

  // The first trace line from `from` on whose state satisfies `test`.
  untilState(what, test, from = 0) {
    return this.until(what, () => this.trace.slice(from).find((entry) => test(entry.state))?.state);
  }

  untilMessage(text, from = 0) {
    return this.until(`"${text}"`, () => this.messages.slice(from).includes(text));
  }

  // A click at a point in design units (origin bottom left) of a 960 x 540 page.
  async clickDesign({ x, y }) {
    await this.page.mouse.click(x, 540 - y);
  }

  audioState() {
    // SDL keeps its audio context on the module.
    return this.page.evaluate(() => globalThis.Module?.SDL2?.audioContext?.state ?? 'none');
  }
}

// A headless desktop run's trace lines and its last frame's picture.
function headlessReference({ seed, frames, width, height }, folder) {
  const trace = join(folder, 'reference.jsonl');
  const picture = join(folder, 'reference.png');
  execFileSync(RUNNER, ['--headless', '--start', 'run', '--seed', String(seed), '--frames', String(frames),
    '--size', `${width}x${height}`, '--trace', trace, '--screenshot', picture, '--at', String(frames)],
  { stdio: ['ignore', 'ignore', 'inherit'] });
  return { lines: readFileSync(trace, 'utf8').trimEnd().split('\n'), picture: PNG.sync.read(readFileSync(picture)) };
}

// The CPU seconds that the browser's process and all of its descendants have used, read from Linux's /proc.
function browserCpuSeconds(rootPid) {
  const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
  const parents = new Map();
  const ticks = new Map();
  for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue; // the process ended meanwhile
    }
    // The fields after the command's name (which may hold spaces) start at the state; then the parent,
    // and the user and system times are the 12th and 13th.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parents.set(Number(entry), Number(fields[1]));
    ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  for (const [pid, used] of ticks) {
    for (let at = pid; at > 1; at = parents.get(at) ?? 0) {
      if (at === rootPid) {
        total += used;
        break;
      }
    }
  }
  return total / ticksPerSecond;
}

// Whether `actual`'s pixel `i` is `expected`'s pixel `j` within PIXEL_TOLERANCE in every channel.
function pixelsMatch(expected, j, actual, i) {
  for (let channel = 0; channel < 3; channel++) {
    if (Math.abs(expected.data[j + channel] - actual.data[i + channel]) > PIXEL_TOLERANCE) {
      return false;
    }
  }
  return true;
}

// The share of `actual`'s pixels that `expected` has nowhere within `reach` pixels of the same place.
function differingShare(expected, actual, reach) {
  assert.equal(actual.width, expected.width, 'the page has the headless surface\'s width');
  assert.equal(actual.height, expected.height, 'the page has the headless surface\'s height');
  const { width, height } = expected;
  let differing = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      let found = false;
      for (let dy = -reach; dy <= reach && !found; dy++) {
        for (let dx = -reach; dx <= reach && !found; dx++) {
          const ex = x + dx;
          const ey = y + dy;
          found = ex >= 0 && ey >= 0 && ex < width && ey < height &&
            pixelsMatch(expected, (ey * width + ex) * 4, actual, (y * width + x) * 4);
        }
      }
      differing += found ? 0 : 1;
    }
  }
  return differing / (width * height);
}

// Keeps every core of the machine busy until the returned function is called: a page that plays on a
// loaded machine catches up on late ticks, and what it shows must not depend on that.
function holdEveryCoreBusy() {
  const workers = Array.from({ length: availableParallelism() }, () => new Worker('for (;;) {}', { eval: true }));
  return () => Promise.all(workers.map((worker) => worker.terminate()));
}

// As a player's browser does before the first touch, click or key: headless chromium lets sound play at
// once, so every audio context starts suspended here.
function holdSoundUntilAGesture() {
  const Original = globalThis.AudioContext;
  globalThis.AudioContext = class extends Original {
    constructor(...options) {
      super(...options);
      this.suspend();
    }
  };
  globalThis.webkitAudioContext = globalThis.AudioContext;
}

// Every display frame's time, as the page's own frames see it (the game steps in the same callbacks).
function recordFrameTimes() {
  globalThis.frameTimes = [];
  const tick = (time) => {
    globalThis.frameTimes.push(time);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// A stand-in pad for the page's gamepad support, pressed from the test.
function installPad() {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = { id: 'Test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1, axes: [0, 0, 0, 0], buttons };
  Object.defineProperty(navigator, 'getGamepads', { value: () => [pad, null, null, null] });
  globalThis.testPad = {
    connect() {
      const event = new Event('gamepadconnected');
      Object.defineProperty(event, 'gamepad', { value: pad });
      window.dispatchEvent(event);
    },
    set(button, pressed) {
      pad.buttons[button] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
      pad.timestamp += 1;
    },
    // The left stick: x across, y down, each from -1 to 1.
    stick(x, y) {
      pad.axes = [x, y, 0, 0];
      pad.timestamp += 1;
    },
  };
}


// Where a point of a layout shows on a page of that many CSS pixels: the field's visible width follows
// the page's shape between 720 (4:3) and 960 (16:9) design units, bars fill the rest, and a layout laid
// out for 960 units moves right by (visible width - 960) x `shift` (SpriteData::AddNodeX).
function designToPage({ x, y }, shift, { width, height }) {
  const visibleWidth = Math.min(960, Math.max(720, (540 * width) / height));
  const scale = Math.min(width / visibleWidth, height / 540);
  const left = (width - visibleWidth * scale) / 2;
  const top = (height - 540 * scale) / 2;
  return { x: left + (x + (visibleWidth - 960) * shift) * scale, y: top + (540 - y) * scale };
}
// How far each layout moves on a narrower screen (frontend/CoverScene.cpp, ShopScene.cpp, hud/DialogLayout.cpp).
const LAYOUT_SHIFT = { 'CoverUI.json': 0.5, 'shopLayer.json': 1, 'reviveLayer.json': 0.5, 'OverUI.json': 0.5 };

// A server of its own on a copy of the page's folder, which a test may change or take away.
async function servedCopy(scratch) {
  const folder = mkdtempSync(join(scratch, 'page-'));
  cpSync(WEB_DIR, folder, { recursive: true });
  const { server, url } = await serveFolder(folder);
  const stop = () => {
    server.closeAllConnections();
    return new Promise((resolve) => server.close(resolve));
  };
  return { folder, url, stop };
}

// What the page's service worker keeps: the cache names, and the hash of each cached file by its path.
function cachedBuilds(page) {
  return page.evaluate(async () => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
    const builds = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      builds[name] = {};
      for (const request of await cache.keys()) {
        const bytes = await (await cache.match(request)).arrayBuffer();
        builds[name][new URL(request.url).pathname.slice(1)] = hex(await crypto.subtle.digest('SHA-256', bytes));
      }
    }
    return builds;
  });
}

// The canvas holds a pixel for each of the screen's, and the game draws on all of it: the cover's picture
// reaches across the field to its right edge and down to its bottom, not a corner of the canvas.
async function assertDrawnAtFullResolution(page, { width, height, ratio }) {
  const backing = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { width: canvas.width, height: canvas.height };
  });
  assert.deepEqual(backing, { width: Math.floor(width * ratio), height: Math.floor(height * ratio) },
    `the canvas holds ${ratio} pixels a CSS pixel`);
  const picture = PNG.sync.read(await page.screenshot({ type: 'png' }));
  assert.equal(picture.width, backing.width, 'the screenshot has the screen\'s pixels');
  // The field's bottom-right corner, inside the bars (designToPage gives CSS pixels).
  const corner = designToPage({ x: 940, y: 20 }, 0.5, { width, height });
  let lit = 0;
  const side = 8 * ratio;
  for (let dy = -side; dy < 0; dy++) {
    for (let dx = -side; dx < 0; dx++) {
      const at = ((Math.floor(corner.y * ratio) + dy) * picture.width + Math.floor(corner.x * ratio) + dx) * 4;
      lit += picture.data[at] + picture.data[at + 1] + picture.data[at + 2] > 60 ? 1 : 0;
    }
  }
  assert.ok(lit > side * side / 2, `the field is drawn out to its corner (${lit} of ${side * side} pixels lit)`);
}

describe('the game in a headless browser', () => {
  let browser;
  let server;
  let pageUrl;
  let scratch;
  const figures = {};

  before(async () => {
    assert.ok(WEB_DIR && ASSETS && RUNNER, 'TAVOLINE_WEB_DIR, TAVOLINE_ASSETS_DIR and TAVOLINE_RUNNER are set');
    scratch = mkdtempSync(join(tmpdir(), 'tavoline-browser-'));
    ({ server, url: pageUrl } = await serveFolder(WEB_DIR));
    const args = ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'];
    if (process.getuid?.() === 0) {
      // Chromium's sandbox does not run as root.
      args.push('--no-sandbox');
    }
    browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
      userDataDir: join(scratch, 'profile'), defaultViewport: null });
  });

  after(async () => {
    await browser?.close();
    server?.close();
    if (scratch) {
      rmSync(scratch, { recursive: true, force: true });
    }
    if (Object.keys(figures).length > 0) {
      console.log(`browser figures: ${JSON.stringify(figures)}`);
    }
  });

  // Each test gets a fresh profile of its own: no saved data, no storage left by another. `url` is another
  // server's page; `phone` emulates touch on a mobile viewport; `ratio` is the screen's pixels a CSS pixel;
  // `context` shares one profile's storage.
  async function openPage(query, { width = 960, height = 540, beforeLoad = [], url = pageUrl, phone = false,
    ratio = 1, context = null } = {}) {
    context ??= await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width, height, isMobile: phone, hasTouch: phone, deviceScaleFactor: ratio });
    for (const script of beforeLoad) {
      await page.evaluateOnNewDocument(script);
    }
    const game = new GamePage(page);
    // The bytes the network delivered, as the server sent them (compressed), by the time each came.
    const network = await page.createCDPSession();
    await network.send('Network.enable');
    game.bytesReceived = 0;
    network.on('Network.loadingFinished', (event) => {
      game.bytesReceived += event.encodedDataLength;
    });
    network.on('Network.loadingFailed', () => {});
    if (query.includes('trace=-')) {
      game.until('the first frame', () => game.trace[0]).then(() => {
        game.bytesBeforeFirstFrame = game.bytesReceived;
      }, () => {});
    }
    game.loadStarted = performance.now();
    await page.goto(`${url}?${query}`);
    return { game, context };
  }

  // reach: how far apart the two may place a pixel. At 4:3 the page's GPU scales each picture, while the
  // headless run draws the frame at the design size and scales it once: edges may land a pixel apart.
  const shapes = [
    { name: 'a 16:9 page', seed: 7, frames: 90, width: 960, height: 540, reach: 0 },
    { name: 'a 4:3 page, narrower in design units', seed: 3, frames: 75, width: 1024, height: 768, reach: 1 },
    { name: 'a 16:9 page on a machine whose every core is busy', seed: 7, frames: 90, width: 960, height: 540,
      reach: 0, busy: true },
  ];
  for (const shape of shapes) {
    test(`${shape.name} plays and draws what a headless run of the same seed does`, async () => {
      const reference = headlessReference(shape, mkdtempSync(join(scratch, 'reference-')));
      const release = shape.busy ? holdEveryCoreBusy() : () => {};
      const { game, context } = await openPage(
        `start=run&seed=${shape.seed}&${HEADLESS_MOMENT}&frames=${shape.frames}&trace=-`, shape);
      try {
        await game.untilMessage(`[info] web: holding frame ${shape.frames}`);
      } finally {
        await release();
      }
      assert.deepEqual(game.trace.map((entry) => entry.line), reference.lines,
        'the page\'s trace is the headless trace, byte for byte');
      const picture = PNG.sync.read(await game.page.screenshot({ type: 'png' }));
      const share = differingShare(reference.picture, picture, shape.reach);
      assert.ok(share <= DIFFERING_SHARE,
        `${(share * 100).toFixed(2)} % of the pixels differ from the headless frame ${shape.frames}`);
      if (shape.width === 960 && !shape.busy) {
        const first = game.trace[0].at;
        const last = game.trace.at(-1).at;
        figures.firstFrameMs = Math.round(first - game.loadStarted);
        figures.bytesBeforeFirstFrame = game.bytesBeforeFirstFrame;
        figures.frameMs = Number(((last - first) / (game.trace.length - 1)).toFixed(2));
        figures.differingPixelShare = share;
      }
      await context.close();
    });
  }

  // A player's way through the game: the mouse on the cover and in the shop, a key and a pad in the run,
  // a death by contact, a pad and keys in the dialogs, then the same coins after a reload, and the back key
  // leaving the game.
  test('mouse, keys and a pad play from the cover through the shop and a run back to the cover', async () => {
    const { game, context } = await openPage(`seed=${SCENARIO_SEED}&${HEADLESS_MOMENT}&trace=-`,
      { beforeLoad: [holdSoundUntilAGesture, installPad] });
    const since = () => game.trace.length;
    // Holds a pad button until the game shows `what`, then lets go and waits a frame, so the next press
    // is a press of its own.
    const pressPad = async (button, what, shows) => {
      const from = since();
      await game.page.evaluate((b) => globalThis.testPad.set(b, true), button);
      const state = await game.untilState(what, shows, from);
      await game.page.evaluate((b) => globalThis.testPad.set(b, false), button);
      await game.untilState('a frame after the release', () => true, since());
      return state;
    };
    await game.untilState('the cover', (state) => state.scene === 'cover' && state.frame >= 10);
    assert.equal(await game.audioState(), 'suspended', 'no sound before the player touched anything');
    await game.page.evaluate(() => globalThis.testPad.connect());

    let from = since();
    await game.clickDesign(widgetCentre(ASSETS, 'CoverUI.json', 202));
    const shop = await game.untilState('the shop', (state) => state.scene === 'shop', from);
    assert.equal(await game.audioState(), 'running', 'the first click starts the sound');
    await game.untilState('the shop settled', (state) => state.frame >= shop.frame + SETTLING_FRAMES);
    from = since();
    await game.clickDesign(widgetCentre(ASSETS, 'shopLayer.json', 304));
    const bought = await game.untilState('a shield bought', (state) => state.shields === 1, from);
    assert.equal(bought.coins, NEW_PLAYER_COINS - 300);
    from = since();
    await game.clickDesign(widgetCentre(ASSETS, 'shopLayer.json', 315));
    await game.untilState('the run after the loading screen', (state) => state.scene === 'run', from);

    const runStart = since();
    await game.page.keyboard.press('Space');
    const spaceJump = await game.untilState('a jump on Space', (state) => state.hero?.state === 2, runStart);
    // The frames before the jump showed her on the ground too: she has landed once a later frame does.
    await game.untilState('the landing', (state) => state.hero?.state === 0 && state.frame > spaceJump.frame,
      runStart);
    await pressPad(PAD_A, 'a jump on the pad\'s A button', (state) => state.hero?.state === 2);

    // No more jumps: the field reaches her. The bought shield pays for the first contact, a later one kills.
    const hurts = () => game.trace.slice(runStart).map((entry) => entry.state).filter((state) => state.hurt);
    const death = await game.untilState('a fatal contact', (state) => state.hurt?.result === 'death',
      runStart);
    assert.equal(hurts()[0].hurt.result, 'shield', `the shield paid first: ${JSON.stringify(hurts())}`);
    assert.equal(typeof death.hurt.kind, 'number', `a monster killed her: ${JSON.stringify(death.hurt)}`);
    const revive = await game.untilState('the revive dialog', (state) => state.dialog === 'revive', runStart);
    await game.untilState('the revive dialog settled', (state) => state.frame >= revive.frame + SETTLING_FRAMES);
    // The stick's first push since the pad connected counts as any other (SDL sends no event for it).
    from = since();
    await game.page.evaluate(() => globalThis.testPad.stick(0, 1));
    await game.untilState('the focus on revive from the stick', (state) => state.focus === 'revive', from);
    await game.page.evaluate(() => globalThis.testPad.stick(0, 0));
    await game.untilState('a frame after the stick came back', () => true, since());
    await pressPad(PAD_DOWN, 'the pad\'s focus on give up', (state) => state.focus === 'give up');
    const storedFrom = game.messages.length;
    const over = await pressPad(PAD_A, 'the result dialog after giving up', (state) => state.dialog === 'over');
    await game.untilState('the result dialog settled', (state) => state.frame >= over.frame + SETTLING_FRAMES);
    for (const focus of ['play again', 'home']) {
      from = since();
      await game.page.keyboard.press('ArrowRight');
      await game.untilState(`the keys' focus on ${focus}`, (state) => state.focus === focus, from);
    }
    from = since();
    await game.page.keyboard.press('Enter');
    const home = await game.untilState('the cover again', (state) => state.scene === 'cover', from);
    assert.equal(home.coins, bought.coins + over.runCoins, 'the run paid its coins');
    assert.equal(home.shields, 0, 'the run used the bought shield');
    await game.untilMessage('web: the saved data is stored in the browser', storedFrom);
    // The run's score made the rank list: its replay is stored with it, and no copy failed on the way.
    assert.deepEqual(game.messages.slice(storedFrom).filter((line) => line.includes('could not be stored')), []);

    from = since();
    await game.page.reload();
    const reloaded = await game.untilState('the reloaded cover', (state) => state.frame === 1, from);
    const keptReplays = await game.page.evaluate(() => FS.readdir('/saved/replays').filter((name) => name.endsWith('.replay')));
    assert.equal(keptReplays.length, 1, `the reloaded page keeps the run's replay: ${keptReplays}`);
    assert.equal(reloaded.coins, home.coins, 'the reloaded page has the coins the run paid');
    assert.equal(reloaded.shields, 0);

    await game.untilState('the cover', (state) => state.frame >= 10, from);
    await game.page.keyboard.press('Escape');
    await game.page.waitForSelector('#left:not([hidden])', { timeout: WAIT_MS });
    // The key that left also resumed the sound, which closed meanwhile: that is no error of the page's.
    await game.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
    assert.equal(game.failure, undefined);
    await context.close();
  });

  // What a frame costs in CPU time, for the figures: the page's main thread (the game's step, its WebGL
  // calls and the browser's own work on that thread), the page's process, and the whole browser, whose GPU
  // process draws WebGL in software here. No trace, whose lines cost their own; the frames counted are
  // the page's main-loop steps (emscripten's counter), from a warmed-up run to its held frame.
  // A desktop run's replay, opened by the player in the page (?replay=), plays there as the desktop's headless
  // runner plays it: the page's trace is the headless replay's, byte for byte.
  test('a replay the player opens plays in the page as it plays headless', async () => {
    const folder = mkdtempSync(join(scratch, 'replay-'));
    execFileSync(RUNNER, ['--headless', '--autoplay', '--skill', 'novice', '--seed', String(REPLAYED_SEED),
      '--data-dir', join(folder, 'data')], { stdio: ['ignore', 'ignore', 'inherit'] });
    const replays = readdirSync(join(folder, 'data', 'replays'));
    assert.equal(replays.length, 1, 'the bot\'s run made the rank list and kept its replay');
    const replay = join(folder, 'data', 'replays', replays[0]);
    const trace = join(folder, 'replayed.jsonl');
    execFileSync(RUNNER, ['--headless', '--replay', replay, '--trace', trace], { stdio: ['ignore', 'ignore', 'inherit'] });
    const expected = readFileSync(trace, 'utf8').trimEnd().split('\n');

    const { game, context } = await openPage('replay=&trace=-');
    const chooser = await game.page.waitForSelector('#replay-file', { visible: true });
    await chooser.uploadFile(replay);
    await game.until(`the replay's ${expected.length} frames`, () => game.trace.length >= expected.length);
    assert.deepEqual(game.trace.slice(0, expected.length).map((entry) => entry.line), expected,
      'the page\'s trace is the headless replay\'s, byte for byte');
    await context.close();
  });

  test('a run without its trace plays to the frame asked, its CPU time a frame measured', async () => {
    const WARM_UP_STEPS = 60;
    const FRAMES = 300;
    const { game, context } =
      await openPage(`start=run&seed=${SCENARIO_SEED}&${HEADLESS_MOMENT}&frames=${FRAMES}`);
    const session = await game.page.createCDPSession();
    await session.send('Performance.enable');
    const sample = async () => {
      const steps = await game.page.evaluate(() => globalThis.Browser.mainLoop.currentFrameNumber);
      const { metrics } = await session.send('Performance.getMetrics');
      const metric = (name) => metrics.find((entry) => entry.name === name).value;
      return { steps, thread: metric('ThreadTime'), process: metric('ProcessTime'),
        browser: browserCpuSeconds(browser.process().pid) };
    };
    await game.page.waitForFunction((steps) => globalThis.Browser?.mainLoop?.currentFrameNumber >= steps,
      { timeout: WAIT_MS, polling: 50 }, WARM_UP_STEPS);
    const start = await sample();
    await game.untilMessage(`[info] web: holding frame ${FRAMES}`);
    const end = await sample();
    assert.equal(game.trace.length, 0, 'no trace lines without trace=-');
    const steps = end.steps - start.steps;
    assert.ok(steps > 0, `the run went on after step ${start.steps}`);
    const perStep = (what) => Number((((end[what] - start[what]) * 1000) / steps).toFixed(2));
    figures.cpuMsPerFrame = { mainThread: perStep('thread'), pageProcess: perStep('process'),
      browser: perStep('browser') };
    await context.close();
  });
  // The pictures fetched after the first frame decode between frames, while the player is on the cover,
  // so the frames that first draw them do not wait for a whole decode: a new player's first start opens
  // the intro, whose swimmer's atlas is the largest of them. The figures are the longest whole decode and
  // the longest interval between the page's frames from the start into the intro (timing is the
  // machine's: printed, not checked); what is checked is that the slices give a whole decode's pixels.
  test('pictures fetched after the first frame decode between frames to the pixels of a whole decode', async () => {
    const INTRO_FRAMES = 120;
    const { game, context } = await openPage(`seed=${SCENARIO_SEED}&${HEADLESS_MOMENT}&trace=-`,
      { beforeLoad: [recordFrameTimes] });
    await game.untilMessage('web: every file of the game is here');
    // The plan ends with pictures, so the last of them is decoded after the last file came.
    await game.untilMessage('[info] web: every picture that has come is decoded',
      game.messages.indexOf('web: every file of the game is here'));
    const from = game.trace.length;
    const framesBefore = await game.page.evaluate(() => globalThis.frameTimes.length);
    await game.clickDesign(BIG_START);
    const intro = await game.untilState('the intro', (state) => state.scene === 'intro', from);
    await game.untilState('the intro played a while', (state) => state.frame >= intro.frame + INTRO_FRAMES, from);
    const times = await game.page.evaluate((first) => globalThis.frameTimes.slice(first), framesBefore);
    const decodes = JSON.parse(await game.page.evaluate(() => globalThis.ccall('tavoline_web_time_decodes', 'string', [], [])));
    assert.ok(decodes.length > 0, 'the later pictures are there to decode');
    for (const picture of decodes) {
      assert.ok(picture.samePixels, `${picture.name}: its slices give the pixels of its whole decode`);
    }
    const longest = decodes.reduce((most, picture) => (picture.wholeMs > most.wholeMs ? picture : most));
    figures.laterPictures = {
      longestDecode: longest.name,
      wholeDecodeMs: Number(longest.wholeMs.toFixed(1)),
      longestSliceMs: Number(Math.max(...decodes.map((picture) => picture.longestSliceMs)).toFixed(1)),
      longestFrameIntervalIntoTheIntroMs: Number(Math.max(...times.slice(1).map((time, i) => time - times[i])).toFixed(1)),
    };
    await context.close();
  });

  // Gives up in the revive dialog and waits for the result, with the keys (the touch test taps instead).
  async function giveUpWithKeys(game) {
    const revive = await game.untilState('the revive dialog', (state) => state.dialog === 'revive');
    await game.untilState('the revive dialog settled', (state) => state.frame >= revive.frame + SETTLING_FRAMES);
    for (const focus of ['revive', 'give up']) {
      const from = game.trace.length;
      await game.page.keyboard.press('ArrowDown');
      await game.untilState(`the keys' focus on ${focus}`, (state) => state.focus === focus, from);
    }
    const from = game.trace.length;
    await game.page.keyboard.press('Enter');
    return game.untilState('the result dialog', (state) => state.dialog === 'over', from);
  }

  test('once visited, the page plays a run to its result with the network gone', async () => {
    const copy = await servedCopy(scratch);
    const query = `start=run&seed=${SCENARIO_SEED}&${HEADLESS_MOMENT}&trace=-`;
    const { game, context } = await openPage(query, { url: copy.url });
    try {
      await game.untilMessage('web: the game is ready to play offline');
      await game.untilMessage('web: every file of the game is here');
      await copy.stop();
      await game.page.setOfflineMode(true);
      const from = game.trace.length;
      const fromMessage = game.messages.length;
      await game.page.reload();
      await game.untilState('the run, offline', (state) => state.frame === 1 && state.scene === 'run', from);
      const over = await giveUpWithKeys(game);
      assert.equal(typeof over.runCoins, 'number', 'the run paid its coins');
      await game.untilMessage('web: every file of the game is here', fromMessage);
      const refused = game.messages.slice(fromMessage).filter((line) => line.startsWith('web: cannot fetch'));
      assert.deepEqual(refused, [], 'every later file came from the kept build');
      const told = (messages) => messages.filter((line) => line === 'web: the game is ready to play offline').length;
      assert.equal(told(game.messages.slice(0, fromMessage)), 1, 'the first visit says once that it plays offline');
      assert.equal(told(game.messages.slice(fromMessage)), 0, 'a visit the kept build serves says nothing of it');
    } finally {
      await copy.stop();
      await context.close();
    }
  });

  test('a changed build replaces the kept one whole once the player takes it', async () => {
    const copy = await servedCopy(scratch);
    const { game, context } = await openPage(`${HEADLESS_MOMENT}&trace=-`, { url: copy.url });
    try {
      await game.untilMessage('web: the game is ready to play offline');
      const first = await cachedBuilds(game.page);
      assert.equal(Object.keys(first).length, 1, 'one build is kept');

      // The next build: its page and its loader changed, the rest as it was.
      appendFileSync(join(copy.folder, 'tavoline.html'), '<!-- the next build -->\n');
      appendFileSync(join(copy.folder, 'tavoline.js'), '\n// the next build\n');
      const build = writeServiceWorker(copy.folder);
      await game.page.reload();
      await game.page.waitForSelector('#update:not([hidden])', { timeout: WAIT_MS });
      const from = game.trace.length;
      await game.page.click('#update-button');
      await game.untilState('the new build\'s cover', (state) => state.frame === 1, from);
      assert.match(await game.page.content(), /the next build/, 'the page is the new build\'s');

      const kept = await cachedBuilds(game.page);
      assert.deepEqual(Object.keys(kept), [`tavoline-${build}`], 'only the new build is kept');
      const worker = readFileSync(join(copy.folder, 'service-worker.js'), 'utf8');
      const files = JSON.parse(worker.slice(worker.indexOf('const FILES = ') + 14, worker.indexOf(';\nconst CACHE')));
      assert.deepEqual(kept[`tavoline-${build}`], Object.fromEntries(files.map((file) => [file.url, file.sha256])),
        'every file kept is the new build\'s own');
    } finally {
      await copy.stop();
      await context.close();
    }
  });

  // A phone's journey by touch alone, held sideways (19.5:9) on a screen of three pixels a CSS pixel, and
  // upright (bars above and below) on one of one.
  const phones = [
    { name: 'landscape', width: 844, height: 390, ratio: 3 },
    { name: 'portrait', width: 390, height: 844, ratio: 1 },
  ];
  for (const phone of phones) {
    test(`on a phone held in ${phone.name}, touch plays from the cover through the shop and a run to its result`, async () => {
      const { game, context } = await openPage(`seed=${SCENARIO_SEED}&${HEADLESS_MOMENT}&trace=-`,
        { width: phone.width, height: phone.height, phone: true, ratio: phone.ratio });
      const tap = async (layout, tag) => {
        const at = designToPage(widgetCentre(ASSETS, layout, tag), LAYOUT_SHIFT[layout], phone);
        await game.page.touchscreen.tap(at.x, at.y);
      };
      await game.untilState('the cover', (state) => state.scene === 'cover' && state.frame >= 10);
      await assertDrawnAtFullResolution(game.page, phone);
      let from = game.trace.length;
      await tap('CoverUI.json', 202);
      const shop = await game.untilState('the shop', (state) => state.scene === 'shop', from);
      await game.untilState('the shop settled', (state) => state.frame >= shop.frame + SETTLING_FRAMES);
      from = game.trace.length;
      await tap('shopLayer.json', 315);
      const run = await game.untilState('the run', (state) => state.scene === 'run', from);
      await game.untilState('the run settled', (state) => state.frame >= run.frame + SETTLING_FRAMES);
      from = game.trace.length;
      await game.page.touchscreen.tap(phone.width / 2, phone.height / 2);
      await game.untilState('a jump on a tap', (state) => state.hero?.state === 2, from);

      const revive = await game.untilState('the revive dialog', (state) => state.dialog === 'revive', from);
      await game.untilState('the revive dialog settled', (state) => state.frame >= revive.frame + SETTLING_FRAMES);
      from = game.trace.length;
      await tap('reviveLayer.json', 922);
      await game.untilState('the result dialog', (state) => state.dialog === 'over', from);

      const page = await game.page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
        canvas.dispatchEvent(menu);
        const style = getComputedStyle(canvas);
        return { touchAction: style.touchAction, userSelect: style.userSelect, menuKept: menu.defaultPrevented,
          scrolled: window.scrollX + window.scrollY, zoom: window.visualViewport.scale,
          selected: String(document.getSelection()) };
      });
      assert.deepEqual(page, { touchAction: 'none', userSelect: 'none', menuKept: true, scrolled: 0, zoom: 1,
        selected: '' }, 'no scroll, zoom, selection or long-press menu');
      if (SCREENSHOTS) {
        mkdirSync(SCREENSHOTS, { recursive: true });
        await game.page.screenshot({ path: join(SCREENSHOTS, `phone-${phone.name}.png`) });
      }
      await context.close();
    });
  }

  test('of two tabs of the game, one saves and the other says it plays without saving', async () => {
    const context = await browser.createBrowserContext();
    const query = `seed=${SCENARIO_SEED}&${HEADLESS_MOMENT}&trace=-`;
    // A tab behind another stops its frames, as a hidden one does.
    const buyShield = async (game) => {
      await game.page.bringToFront();
      await game.untilState('the cover', (state) => state.scene === 'cover' && state.frame >= 10);
      let from = game.trace.length;
      await game.clickDesign(widgetCentre(ASSETS, 'CoverUI.json', 202));
      const shop = await game.untilState('the shop', (state) => state.scene === 'shop', from);
      await game.untilState('the shop settled', (state) => state.frame >= shop.frame + SETTLING_FRAMES);
      from = game.trace.length;
      await game.clickDesign(widgetCentre(ASSETS, 'shopLayer.json', 304));
      return game.untilState('a shield bought', (state) => state.shields >= 1, from);
    };
    const { game: saving } = await openPage(query, { context });
    await saving.untilState('the first tab\'s cover', (state) => state.frame >= 1);
    const { game: other } = await openPage(query, { context });
    await other.untilMessage('web: another tab saves the game; this one plays without saving');
    // The game's own notice and lasting mark say so on screen, as a second copy's do on the desktop.
    await other.untilMessage('[warning] settings: another tab of the game saves it; this one plays without saving');
    assert.ok(!saving.messages.some((message) => message.includes('plays without saving')));

    const savedFrom = saving.messages.length;
    await buyShield(saving);
    await saving.untilMessage('web: the saved data is stored in the browser', savedFrom);
    await buyShield(other);
    await buyShield(other);
    await saving.page.close();
    await other.page.close();
    const { game: later } = await openPage(query, { context });
    const start = await later.untilState('a later tab\'s cover', (state) => state.frame >= 1);
    assert.equal(start.shields, 1, 'the saved data holds the saving tab\'s purchase alone');
    assert.equal(start.coins, NEW_PLAYER_COINS - 300);
    assert.ok(!other.messages.includes('web: the saved data is stored in the browser'));
    await context.close();
  });

  test('the manifest installs the game with its baked icons', async () => {
    const { game, context } = await openPage(`${HEADLESS_MOMENT}`);
    await game.page.waitForFunction(() => globalThis.Browser?.mainLoop?.currentFrameNumber > 0, { timeout: WAIT_MS });
    const session = await game.page.createCDPSession();
    const { errors, data } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, [], 'the browser reads the manifest without complaint');
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Tavoline');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'landscape');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}` && entry.purpose === 'any');
      assert.ok(icon, `an icon of ${size} pixels`);
      const picture = PNG.sync.read(readFileSync(join(WEB_DIR, icon.src)));
      assert.deepEqual([picture.width, picture.height], [size, size], `${icon.src} is ${size} pixels square`);
    }
    // A launcher cuts a maskable icon to its own shape: the icon must reach into its corners.
    const maskable = manifest.icons.filter((entry) => entry.purpose.split(' ').includes('maskable'));
    assert.ok(maskable.length > 0, 'a maskable icon');
    for (const icon of maskable) {
      const picture = PNG.sync.read(readFileSync(join(WEB_DIR, icon.src)));
      const last = picture.width - 1;
      for (const [x, y] of [[0, 0], [last, 0], [0, last], [last, last]]) {
        assert.equal(picture.data[(y * picture.width + x) * 4 + 3], 255, `${icon.src} fills its corner ${x},${y}`);
      }
    }
    await context.close();
  });

  test('the server answers HEAD and sends the page compressed, typed and revalidated', async () => {
    const answer = (path, init = {}) => fetch(new URL(path, pageUrl), init);
    const head = await answer('tavoline.wasm', { method: 'HEAD', headers: { 'Accept-Encoding': 'br' } });
    assert.equal(head.status, 200);
    assert.equal(head.headers.get('content-type'), 'application/wasm');
    assert.equal(head.headers.get('content-encoding'), 'br');
    assert.equal((await head.arrayBuffer()).byteLength, 0, 'HEAD has no body');
    const manifest = await answer('manifest.webmanifest');
    assert.match(manifest.headers.get('content-type'), /^application\/manifest\+json/);
    assert.equal(manifest.headers.get('cache-control'), 'no-cache');
    const again = await answer('manifest.webmanifest', { headers: { 'If-None-Match': manifest.headers.get('etag') } });
    assert.equal(again.status, 304, 'an unchanged file is not sent again');
    assert.equal((await answer('tavoline.html', { method: 'POST' })).status, 405);
  });
});
