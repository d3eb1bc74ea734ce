// Figures of the page (not a test): its size (wasm + js + data, raw and gzip), the time
// from navigation to its first painted frame on loopback, and the frame cost of a full
// field in headless Chromium, stepping and painting apart.
//
//   node bench/web_bench.mjs --services MURKLE_SERVICES --page PAGE_FOLDER [--chromium CHROMIUM]

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { nextFrame, openPage, parseArguments, startBrowser, startServices, waitForPlayground } from '../tests/web/browser.mjs';

const options = parseArguments(process.argv.slice(2));
const chromium = options.chromium || '/usr/bin/chromium';
const kLoads = 5;
const kFrames = 300;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * share))];
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

let raw = 0, packed = 0;
for (const file of ['murkle-arena.wasm', 'murkle-arena.js', 'murkle-arena.data']) {
  const bytes = readFileSync(join(options.page, file));
  raw += bytes.length;
  packed += gzipSync(bytes, { level: 9 }).length;
  console.log(`${file}: ${mb(bytes.length)} raw, ${mb(gzipSync(bytes, { level: 9 }).length)} gzip`);
}
console.log(`page size: ${mb(raw)} raw (goal <= 6 MB), ${mb(packed)} gzip (goal <= 2 MB)`);

const services = await startServices(options.services, options.page);
const { browser, close } = await startBrowser(chromium);
try {
  // Each load in a context of its own: nothing cached from the load before.
  const firstFrames = [];
  for (let i = 0; i < kLoads; ++i) {
    const context = await browser.createBrowserContext();
    const { page } = await openPage(context, `${services.url}/index.html`);
    await page.waitForFunction(() => window.murkle && window.murkle.firstFrameMs !== null, { timeout: 60000 });
    firstFrames.push(await page.evaluate(() => window.murkle.firstFrameMs));
    await context.close();
  }
  console.log(`first frame: median ${median(firstFrames).toFixed(0)} ms of ${kLoads} cold loads ` +
              `(${firstFrames.map((t) => t.toFixed(0)).join(', ')}) (goal <= 1500 ms)`);

  const { page } = await openPage(browser, `${services.url}/index.html`);
  await waitForPlayground(page);
  // The spawner fills the field within 90 s of game time, played on the fixed clock.
  const monsters = await page.evaluate(() => {
    window.murkle.command('advance 120');
    return window.murkle.field().levels.filter((level) => level > 0).length;
  });
  const steps = [], paints = [];
  for (let i = 0; i < kFrames; ++i) {
    await nextFrame(page);
    const { step, paint } = await page.evaluate(() => window.murkle.frameTimes());
    steps.push(step);
    paints.push(paint);
  }
  const total = steps.map((s, i) => s + paints[i]);
  console.log(`full field (${monsters} monsters), ${kFrames} frames at ` +
              `${await page.evaluate(() => `${canvas.width}x${canvas.height}`)}: ` +
              `step median ${median(steps).toFixed(2)} ms (p95 ${percentile(steps, 0.95).toFixed(2)}), ` +
              `paint median ${median(paints).toFixed(2)} ms (p95 ${percentile(paints, 0.95).toFixed(2)}), ` +
              `frame median ${median(total).toFixed(2)} ms (goal <= 8 ms)`);
} finally {
  await close();
  services.stop();
}
