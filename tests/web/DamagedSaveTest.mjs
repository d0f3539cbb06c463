// DamagedSaveTest.mjs: a saved item the game cannot read (cut short, or not the game's at all) is
// set aside under a name of its own with a logged repair, and the game starts afresh and plays;
// the damaged text is kept as it was, for support to look at.
import { check, runBrowserTest, waitForStatus } from '../../web/tests/harness.mjs';
import { openGame } from './play.mjs';

const kItem = 'nibblewick.prefs';

await runBrowserTest('a damaged save is set aside and the game plays', process.argv[2], async ({ page, origin }) => {
  for (const damaged of ['{"level_index": {"t', 'not a save at all \u0000\u00ff']) {
    // Written from a page of the same origin where no game runs, which would save over it.
    await page.goto(`${origin}/manifest.webmanifest`);
    await page.evaluate(
      (item, text) => {
        localStorage.clear();
        localStorage.setItem(item, text);
      },
      kItem,
      damaged,
    );
    page.consoleLines.length = 0;
    const status = await openGame(page, origin);
    await waitForStatus(page, (s) => s.frame > status.frame + 30, 'the game to play on', 10000);
    const items = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
    const asideKey = Object.keys(items).find((k) => k.startsWith(`${kItem}.damaged-`));
    check(asideKey, `the damaged save is not set aside: ${Object.keys(items).join(', ')}`);
    check(items[asideKey] === damaged, `the set-aside item changed: ${JSON.stringify(items[asideKey])}`);
    check(status.level === 1, `a fresh game starts at level 1, not ${status.level}`);
    check(page.consoleLines.some((l) => l.includes(asideKey)), 'no log line names where the damaged save went');
  }
});
