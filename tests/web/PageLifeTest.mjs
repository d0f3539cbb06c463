// PageLifeTest.mjs: what a phone's browser does to a page beside the player's taps. Hidden (the
// player switched apps), the game pauses, and plays on when shown; the WebGL context lost, a
// message covers the game until the browser restores it, then the game draws again.
import { check, runBrowserTest, waitForStatus } from '../../web/tests/harness.mjs';
import { checkNotBlank, openGame } from './play.mjs';

// Makes the page look hidden or shown to its scripts, as a phone's app switch does.
function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

await runBrowserTest('the page pauses when hidden and survives a lost context', process.argv[2], async ({ page, origin }) => {
  await openGame(page, origin);
  await setHidden(page, true);
  await waitForStatus(page, (s) => s.paused, 'the pause when hidden', 5000);
  await setHidden(page, false);
  await waitForStatus(page, (s) => !s.paused, 'the game to resume when shown', 5000);

  await page.evaluate(() => {
    window.lostContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.lostContext.loseContext();
  });
  const lost = await waitForStatus(page, (s) => s.contextLost, 'the lost context to be noticed', 5000);
  const message = await page.$eval('#message', (m) => (m.classList.contains('shown') ? m.textContent : ''));
  check(/graphics were lost/.test(message), `no message while the context is lost: "${message}"`);
  await page.evaluate(() => window.lostContext.restoreContext());
  await waitForStatus(page, (s) => !s.contextLost && s.frame > lost.frame + 30, 'frames after the restore', 10000);
  const hidden = await page.$eval('#message', (m) => !m.classList.contains('shown'));
  check(hidden, 'the message stays after the context came back');
  await checkNotBlank(page, 'the game after the restored context');
});
