// screens.mjs: a PNG of every mini-game as a phone's browser shows it (390x844 CSS pixels at a
// device pixel ratio of 3), from bench.html with 100 creatures at work, for looking at the game
// on a phone's screen.
// Usage: node bench/web/screens.mjs [build/web] [OUT_DIR]   (default OUT_DIR: build/web-screens)
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { findChromium, launchBrowser, openPhonePage, startServer, waitForStatus } from '../../web/tests/harness.mjs';

const [root = 'build/web', out = 'build/web-screens'] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const server = await startServer(root);
const browser = await launchBrowser(findChromium());
try {
  for (const game of ['termite', 'bug', 'mosquito', 'flies']) {
    const page = await openPhonePage(browser);
    await page.goto(`${server.origin}/bench.html?game=${game}&creatures=100&bench=30`);
    await waitForStatus(page, (s) => s.bench, `the ${game} game`, 300000);
    const file = path.join(out, `${game}.png`);
    await page.screenshot({ path: file });
    console.log(file);
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
