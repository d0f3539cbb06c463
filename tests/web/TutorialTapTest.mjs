// TutorialTapTest.mjs: a finger taps the button the tutorial points at, the purchase takes the
// coins, the tutorial goes, and the sound, held back as a phone's browser does until then, starts; after a
// reload the purchase and the coins are still there.
import { check, readStatus, runBrowserTest, waitForStatus } from '../../web/tests/harness.mjs';
import { openGame, waitForLevel } from './play.mjs';

await runBrowserTest('the tutorial tap buys and survives a reload', process.argv[2], async ({ page, origin }) => {
  await openGame(page, origin);
  let before = await waitForStatus(page, (s) => s.tutorialButton !== null, 'the tutorial');
  // Headless chromium lets sound start without a gesture; a phone's browser holds it back.
  const silent = await page.evaluate(async () => {
    const contexts = window.nibblewickPage.audioContexts;
    await Promise.all(contexts.map((c) => c.suspend()));
    return contexts.map((c) => c.state);
  });
  check(silent.length > 0 && silent.every((s) => s === 'suspended'), `the game's sound is not held back: ${silent}`);
  // A fresh game may not afford the first purchase at once: tap until it goes through.
  const deadline = Date.now() + 20000;
  let after = before;
  while (after.tutorialButton !== null && Date.now() < deadline) {
    before = await readStatus(page);
    await page.touchscreen.tap(before.tutorialButton.x, before.tutorialButton.y);
    await new Promise((r) => setTimeout(r, 500));
    after = await readStatus(page);
  }
  check(after.tutorialButton === null, `the tutorial stays after 20 s of taps: ${JSON.stringify(after)}`);
  check(after.coins < before.coins, `the coins did not drop: ${before.coinsText} before the tap, ${after.coinsText} after`);
  const sounding = await page.evaluate(() => window.nibblewickPage.audioContexts.map((c) => c.state));
  check(sounding.every((s) => s === 'running'), `no sound after the tap: ${sounding}`);

  await page.reload({ waitUntil: 'load' });
  await waitForLevel(page);
  const reloaded = await waitForStatus(page, (s) => s.frame > 60, 'a second of play after the reload');
  check(reloaded.tutorialButton === null, 'after the reload the tutorial shows again: the purchase was lost');
  check(reloaded.level === after.level, `level ${after.level} before the reload, ${reloaded.level} after`);
  check(reloaded.coins >= after.coins * 0.999, `coins ${after.coinsText} before the reload, ${reloaded.coinsText} after`);
});
