// harness.mjs: what the browser tests and the web benchmark share: our static server on a free
// loopback port, Debian's chromium headless with WebGL 2 on SwiftShader, a phone-sized page with
// touch, the game's status hook (window.nibblewickStatus, documented in web/index.html) and the
// frame of every test: one line of outcome, CTest's skip code where chromium or the build is missing.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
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
  page.on("pageerror", (error) => page.consoleLines.push(`page error: ${error?.stack ?? error?.message ?? String(error)}`));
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

// CTest's code for a test that did not run (SKIP_RETURN_CODE in tests/web/CMakeLists.txt).
export const kSkipped = 77;

// Runs one browser test against the web build in root: prints one line that says whether it
// passed, failed (with why) or was skipped because chromium or the build is missing, and sets
// the exit code for CTest. body gets { browser, page, origin, root }; page is a phone-sized one
// not yet opened on anything.
export async function runBrowserTest(name, root, body) {
  const chromium = findChromium();
  const missing = !chromium
    ? 'no chromium on PATH (Debian package chromium, or set NIBBLEWICK_CHROMIUM)'
    : !existsSync(path.join(root, 'nibblewick.wasm'))
      ? `no web build in ${root} (emscripten missing, or make web not run)`
      : null;
  if (missing) {
    console.log(`SKIP ${name}: ${missing}`);
    process.exitCode = kSkipped;
    return;
  }
  const server = await startServer(root);
  const browser = await launchBrowser(chromium);
  let page;
  try {
    page = await openPhonePage(browser);
    await body({ browser, page, origin: server.origin, root });
    console.log(`PASS ${name}`);
  } catch (e) {
    console.log(`FAIL ${name}: ${e.stack ?? e}`);
    if (page) console.log(`page log:\n  ${page.consoleLines.slice(-40).join('\n  ')}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.close();
  }
}

// Fails with message unless condition holds.
export function check(condition, message) {
  if (!condition) throw new Error(message);
}
