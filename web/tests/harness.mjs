// harness.mjs: what the browser tests and the web benchmark share: our static server on a free
// loopback port, Debian's chromium headless with WebGL 2 on SwiftShader, a phone-sized page with
// touch, and the game's status hook (see web/README-hook in the page: window.nibblewickStatus).
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));

// A phone in portrait: CSS pixels at a device pixel ratio of 3, with touch.
export const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The chromium to drive: $NIBBLEWICK_CHROMIUM, else the first `chromium` on PATH; null if none.
export function findChromium() {
  if (process.env.NIBBLEWICK_CHROMIUM) return process.env.NIBBLEWICK_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim() || null;
  } catch {
    return null;
  }
}

// Serves root on 127.0.0.1; resolves to { origin, close() } once the server listens.
export function startServer(root) {
  const child = spawn(process.execPath, [path.join(here, '..', 'server.mjs'), '--root', root, '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /at (http:\/\/127\.0\.0\.1:\d+)\//.exec(out);
      if (match) resolve({ origin: match[1], close: () => child.kill('SIGTERM') });
    });
    child.on('exit', (code) => reject(new Error(`the server stopped (exit ${code}) before listening`)));
  });
}

// A fresh profile each launch, removed on close, so no test sees another's storage or worker.
export async function launchBrowser(executablePath) {
  const profile = mkdtempSync(path.join(tmpdir(), 'nibblewick-chromium-'));
  const args = [
    '--headless=new',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath, headless: false, args, protocolTimeout: 60000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page that has the phone's screen and keeps what the game logs, for the failure message.
export async function openPhonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport(kPhone);
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.text()));
  page.on('pageerror', (error) => page.consoleLines.push(`page error: ${error.message}`));
  return page;
}

// The game's published status (null before the first one), see web/index.html.
export function readStatus(page) {
  return page.evaluate(() => window.nibblewickStatus ?? null);
}

// Waits until predicate(status) holds, polling the hook; throws with the last status and the
// page's log on time-out.
export async function waitForStatus(page, predicate, what, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  let status = null;
  while (Date.now() < deadline) {
    status = await readStatus(page);
    if (status && predicate(status)) return status;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(
    `timed out waiting for ${what}; last status ${JSON.stringify(status)}\n` +
      `page log:\n  ${page.consoleLines.slice(-30).join('\n  ')}`,
  );
}
