// What the page's tests and its benchmark share: murkle-services serving the built
// page on a free loopback port, and Debian's Chromium started headless on a fresh
// profile through puppeteer-core.

import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export function parseArguments(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith('--') || i + 1 >= argv.length) throw new Error('usage: --name value ...');
    options[argv[i].slice(2)] = argv[i + 1];
  }
  return options;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// murkle-services with the page; `url` is its base address.
export async function startServices(servicesBinary, pageFolder) {
  if (!existsSync(join(pageFolder, 'murkle-arena.js'))) {
    throw new Error(`no page in ${pageFolder}: build it with make web-build`);
  }
  const folder = mkdtempSync(join(tmpdir(), 'murkle-page-'));
  const portFile = join(folder, 'port');
  const server = spawn(servicesBinary, ['--port', '0', '--port-file', portFile, '--page', pageFolder],
                       { stdio: ['ignore', 'ignore', 'inherit'] });
  for (let i = 0; i < 200 && !existsSync(portFile); ++i) await sleep(50);
  if (!existsSync(portFile)) {
    server.kill();
    throw new Error('murkle-services did not report its port');
  }
  const url = `http://127.0.0.1:${readFileSync(portFile, 'utf8').trim()}`;
  return {
    url,
    stop() {
      server.kill();
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

// Headless Chromium on a profile of its own, removed when it is closed.
export async function startBrowser(chromium) {
  const profile = mkdtempSync(join(tmpdir(), 'murkle-chromium-'));
  const args = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                // Rendering goes on in a page nobody looks at.
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                `--user-data-dir=${profile}`];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A phone-shaped tab with touch, its console lines kept.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const consoleLines = [];
  page.on('console', (message) => consoleLines.push(message.text()));
  page.on('pageerror', (error) => consoleLines.push('page error: ' + error.message));
  await page.goto(url);
  return { page, consoleLines };
}

// Until the game's first frame is painted and the playground is up.
export async function waitForPlayground(page) {
  await page.waitForFunction(() => window.murkle && window.murkle.firstFrameMs !== null, { timeout: 60000 });
  await page.waitForFunction(() => {
    const reply = window.murkle.command('state')[0];
    return reply.state && reply.state.monstersOnField !== undefined;
  }, { timeout: 60000, polling: 200 });
}

export const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
