// HapticsTest.mjs: runs HapticsProbe (the web build's vibration) in headless chromium twice:
// with navigator.vibrate watched, the notification and the impact reach it as their patterns;
// in a browser without it (Safari), nothing is called and nothing fails.
//   node tests/wasm/HapticsTest.mjs <folder of nibblewick_wasm_haptics_probe.js/.wasm>
import { check } from '../../web/tests/harness.mjs';
import { runProbePage } from './probe-page.mjs';

const folder = process.argv[2];
const kProbe = 'nibblewick_wasm_haptics_probe';

function watchVibrate() {
  window.vibrations = [];
  Navigator.prototype.vibrate = (pattern) => {
    window.vibrations.push(pattern);
    return true;
  };
}

function noVibrate() {
  delete Navigator.prototype.vibrate;
  window.pageErrors = [];
  window.addEventListener('error', (event) => window.pageErrors.push(String(event.message)));
}

await runProbePage('HapticsTest', folder, kProbe, () => false, async ({ page }) => {
  await page.waitForFunction(() => window.hapticsProbe && window.hapticsProbe.done, { timeout: 20000 });
  const vibrations = await page.evaluate(() => window.vibrations);
  check(JSON.stringify(vibrations) === '[[20,60,20],[15]]', `navigator.vibrate got ${JSON.stringify(vibrations)}`);
}, { beforeLoad: (page) => page.evaluateOnNewDocument(watchVibrate) });

if (process.exitCode === undefined || process.exitCode === 0) {
  await runProbePage('HapticsTest without vibrate', folder, kProbe, () => false, async ({ page }) => {
    await page.waitForFunction(() => window.hapticsProbe && window.hapticsProbe.done, { timeout: 20000 });
    const errors = await page.evaluate(() => window.pageErrors);
    check(errors.length === 0, `the page failed: ${errors.join('; ')}`);
  }, { beforeLoad: (page) => page.evaluateOnNewDocument(noVibrate) });
}
