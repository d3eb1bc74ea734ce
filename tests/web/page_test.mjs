// The page played in a real browser: headless Chromium opens the page that
// murkle-services serves, and plays it with touch events as a phone would.
//
//   node page_test.mjs --case merge_and_reload|layout|configuration_host|pagehide_saves|unreadable_record|unreadable_entries|killed_tab
//        --services MURKLE_SERVICES --page PAGE_FOLDER --chromium CHROMIUM --out FOLDER

import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { nextFrame, openPage, parseArguments, startBrowser, startServices, waitForPlayground } from './browser.mjs';

const kSettingsKey = 'murkle-arena/settings.json';

// Two platforms whose monsters have the same level.
function SamePair(levels) {
  for (let a = 0; a < levels.length; ++a) {
    for (let b = a + 1; b < levels.length; ++b) {
      if (levels[a] > 0 && levels[a] === levels[b]) return [a, b];
    }
  }
  throw new Error('no two monsters of one level on ' + JSON.stringify(levels));
}

// A finger drags the monster of one platform onto another, a move a frame.
async function dragWithTouch(page, from, to) {
  const path = await page.evaluate((f, t) => {
    const reply = window.murkle.command(`dragpath ${f} ${t}`)[0];
    if (!reply.dragpath) throw new Error(JSON.stringify(reply));
    const { start, end } = reply.dragpath;
    return { start: window.murkle.toPage(start[0], start[1]), end: window.murkle.toPage(end[0], end[1]) };
  }, from, to);
  await page.touchscreen.touchStart(path.start.x, path.start.y);
  await nextFrame(page);
  const steps = 12;
  for (let i = 1; i <= steps; ++i) {
    const x = path.start.x + (path.end.x - path.start.x) * i / steps;
    const y = path.start.y + (path.end.y - path.start.y) * i / steps;
    await page.touchscreen.touchMove(x, y);
    await nextFrame(page);
  }
  await page.touchscreen.touchEnd();
  for (let i = 0; i < 3; ++i) await nextFrame(page);
}

async function field(page) {
  return page.evaluate(() => window.murkle.field().levels);
}

// Merges the first two monsters of one level; returns the field after it.
async function mergeTwo(page) {
  const before = await field(page);
  const [from, to] = SamePair(before);
  await dragWithTouch(page, from, to);
  const after = await field(page);
  assert.equal(after[from], 0, `platform ${from} is empty after the merge: ${JSON.stringify(after)}`);
  assert.equal(after[to], before[to] + 1, `platform ${to} holds the merged monster: ${JSON.stringify(after)}`);
  return after;
}

// The same colour checks as the desktop's screenshots: the same hue, not too dark.
function looksLike(pixel, color) {
  const p = pixel.slice(0, 3).map((v) => v / 255);
  let dot = 0, pp = 0, cc = 0;
  for (let i = 0; i < 3; ++i) {
    dot += p[i] * color[i];
    pp += p[i] * p[i];
    cc += color[i] * color[i];
  }
  const brightness = Math.sqrt(pp / cc);
  return dot / Math.sqrt(pp * cc) > 0.995 && brightness > 0.45 && brightness < 1.15;
}

// The canvas's picture: a PNG for people, and the checks the desktop makes on its own.
async function checkScreenshot(page, out) {
  const canvas = await page.$('#canvas');
  await canvas.screenshot({ path: join(out, 'page.png') });
  const seen = await page.evaluate(() => {
    const gl = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = gl.width;
    copy.height = gl.height;
    const context = copy.getContext('2d');
    context.drawImage(gl, 0, 0);
    const pixel = (x, y) => Array.from(context.getImageData(Math.floor(x), Math.floor(gl.height - 1 - y), 1, 1).data);
    const colours = new Set();
    const all = context.getImageData(0, 0, copy.width, copy.height).data;
    for (let i = 0; i < all.length; i += 4 * 97) colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
    const platforms = [];
    for (let index = 0; index < 16; ++index) {
      const looks = window.murkle.command(`looks ${index}`)[0].looks;
      platforms.push({
        index,
        stone: looks.stone.color, stoneDrawn: pixel(...looks.stone.at),
        body: looks.body && looks.body.color, bodyDrawn: looks.body && pixel(...looks.body.at),
      });
    }
    return { colours: colours.size, platforms };
  });
  assert.ok(seen.colours > 20, `the picture is not blank (${seen.colours} colours)`);
  const empty = seen.platforms.find((p) => !p.body);
  const standing = seen.platforms.find((p) => p.body);
  assert.ok(empty && standing, 'the field has an empty platform and a monster');
  assert.ok(looksLike(empty.stoneDrawn, empty.stone),
            `platform ${empty.index} shows its stone: drawn ${empty.stoneDrawn}, stone ${empty.stone}`);
  assert.ok(looksLike(standing.bodyDrawn, standing.body),
            `the monster on platform ${standing.index} is drawn where it stands: drawn ${standing.bodyDrawn}, body ${standing.body}`);
}

const cases = {
  // Two monsters merged by touch; the field comes back after a reload; the picture shows it.
  async merge_and_reload({ browser, services, out }) {
    const { page } = await openPage(browser, `${services.url}/index.html`);
    await waitForPlayground(page);
    const merged = await mergeTwo(page);
    const state = await page.evaluate(() => window.murkle.state());
    assert.deepEqual(state.monstersOnField, merged, 'the state hook shows the field the merge left');
    await page.reload();
    await waitForPlayground(page);
    assert.deepEqual(await field(page), merged, 'the field came back after the reload');
    await checkScreenshot(page, out);
  },

  // The canvas at the game's portrait shape and the screen's pixel ratio; a landscape
  // window letterboxes it.
  async layout({ browser, services }) {
    const { page } = await openPage(browser, `${services.url}/index.html`);
    await waitForPlayground(page);
    const box = () => page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const css = canvas.getBoundingClientRect();
      return { left: css.left, top: css.top, width: css.width, height: css.height, pixels: [canvas.width, canvas.height] };
    });
    assert.deepEqual(await box(), { left: 0, top: 0, width: 360, height: 640, pixels: [720, 1280] });
    await page.setViewport({ width: 800, height: 450, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await nextFrame(page);
    const landscape = await box();
    assert.deepEqual(landscape, { left: (800 - 253.125) / 2, top: 0, width: 253.125, height: 450, pixels: [759, 1350] });
  },

  // The page pointed at the configuration host: the document is fetched and parsed,
  // and the game's log says so on the console as the desktop's log does.
  async configuration_host({ browser, services }) {
    const hosts = new URLSearchParams({ 'config-host': services.url, 'device-host': services.url,
                                        'probe-url': `${services.url}/probe` });
    const { page, consoleLines } = await openPage(browser, `${services.url}/index.html?${hosts}`);
    await waitForPlayground(page);
    await page.waitForFunction(() => true);
    for (let i = 0; i < 600 && !consoleLines.some((l) => l.startsWith('ggd parsed:')); ++i) await nextFrame(page);
    const fetched = `http: GET ${services.url}/video_games/production/53 -> 200`;
    assert.ok(consoleLines.some((l) => l.startsWith(fetched)), `the console shows "${fetched}":\n${consoleLines.join('\n')}`);
    assert.ok(consoleLines.some((l) => l.startsWith('ggd parsed: Game: id: 53, name: Murkle Arena')),
              'the console shows the parsed configuration');
  },

  // Leaving the page is the game's pause: it saves, and the log says "Pause".
  async pagehide_saves({ browser, services }) {
    const { page, consoleLines } = await openPage(browser, `${services.url}/index.html`);
    await waitForPlayground(page);
    const stored = () => page.evaluate((key) => localStorage.getItem(key), kSettingsKey);
    // Gold comes in; nothing saves it yet (the autosave is 30 s of real time away).
    await page.evaluate(() => window.murkle.command('advance 6'));
    const before = await stored();
    assert.ok(!consoleLines.includes('Pause'), 'no pause before the page is left');
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false })));
    const after = await stored();
    assert.notEqual(after, before, 'leaving the page saved the game');
    assert.ok(consoleLines.includes('Pause'), `the log says Pause:\n${consoleLines.join('\n')}`);
  },

  // A record the game cannot read is kept aside, and the game starts anew.
  async unreadable_record({ browser, services }) {
    const { page, consoleLines } = await openPage(browser, `${services.url}/page.js`);
    await page.evaluate((key) => localStorage.setItem(key, '{"gold": torn'), kSettingsKey);
    await page.goto(`${services.url}/index.html`);
    await waitForPlayground(page);
    const aside = await page.evaluate((key) => {
      const names = Object.keys(localStorage).filter((name) => name.startsWith(key + '.unreadable-'));
      return names.map((name) => localStorage.getItem(name));
    }, kSettingsKey);
    assert.deepEqual(aside, ['{"gold": torn'], 'the unreadable record is kept under another key');
    assert.ok(consoleLines.some((l) => l.startsWith(`Settings record ${kSettingsKey} in the browser's storage was unreadable`)),
              `the log says so:\n${consoleLines.join('\n')}`);
    assert.deepEqual(await field(page), [0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0], 'the field of a new game');
  },

  // An entry the game cannot read is kept aside alone; the entries beside it are read
  // and stay in the record.
  async unreadable_entries({ browser, services }) {
    const torn = '"musicVolume": {"type": "float", "value": "loud"}';
    const { page, consoleLines } = await openPage(browser, `${services.url}/page.js`);
    await page.evaluate((key, text) => localStorage.setItem(key, text), kSettingsKey,
                        `{\n  ${torn},\n  "autosaveSeconds": {"type": "float", "value": 2}\n}\n`);
    await page.goto(`${services.url}/index.html`);
    await waitForPlayground(page);
    const stored = await page.evaluate((key) => {
      const names = Object.keys(localStorage).filter((name) => name.startsWith(key + '.unreadable-'));
      return { aside: names.map((name) => localStorage.getItem(name)), record: localStorage.getItem(key) };
    }, kSettingsKey);
    assert.deepEqual(stored.aside, [`{\n  ${torn}\n}\n`], 'the unreadable entry alone is kept under another key');
    assert.ok(!stored.record.includes('loud'), `the record no longer holds it:\n${stored.record}`);
    assert.deepEqual(JSON.parse(stored.record).autosaveSeconds, { type: 'float', value: 2 },
                     'the readable entry stays in the record');
    assert.ok(consoleLines.some((l) => l.startsWith(`Settings record ${kSettingsKey} in the browser's storage had unreadable entries: "musicVolume"`)),
              `the log names the entry:\n${consoleLines.join('\n')}`);
  },

  // A tab killed without a pause keeps what the last autosave stored.
  async killed_tab({ browser, services }) {
    // A short autosave interval, stored before the game first starts.
    const { page } = await openPage(browser, `${services.url}/page.js`);
    await page.evaluate((key) => localStorage.setItem(key, '{\n  "autosaveSeconds": {"type": "float", "value": 2}\n}\n'),
                        kSettingsKey);
    await page.goto(`${services.url}/index.html`);
    await waitForPlayground(page);
    const stored = () => page.evaluate((key) => localStorage.getItem(key), kSettingsKey);
    const beforeMerge = await stored();
    const merged = await mergeTwo(page);
    // An autosave after the merge writes the record anew.
    for (let i = 0; i < 1200 && (await stored()) === beforeMerge; ++i) await nextFrame(page);
    assert.notEqual(await stored(), beforeMerge, 'an autosave stored the merge');
    // The tab's process is killed, as a phone kills a tab: no pagehide, no save.
    const browserSession = await browser.target().createCDPSession();
    const { processInfo } = await browserSession.send('SystemInfo.getProcessInfo');
    for (const process_ of processInfo.filter((p) => p.type === 'renderer')) process.kill(process_.id, 'SIGKILL');
    await page.close().catch(() => {});

    const { page: reopened } = await openPage(browser, `${services.url}/index.html`);
    await waitForPlayground(reopened);
    assert.deepEqual(await field(reopened), merged, 'the merge from before the autosave is there');
  },
};

const options = parseArguments(process.argv.slice(2));
const test = cases[options.case];
if (!test) throw new Error(`no case ${options.case}; cases: ${Object.keys(cases).join(', ')}`);
mkdirSync(options.out, { recursive: true });
const services = await startServices(options.services, options.page);
const { browser, close } = await startBrowser(options.chromium);
try {
  await test({ browser, services, out: options.out });
  console.log(`web.${options.case}: passed`);
} finally {
  await close();
  services.stop();
}
