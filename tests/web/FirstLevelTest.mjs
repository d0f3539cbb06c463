// FirstLevelTest.mjs: the page opens on a phone-sized screen and reaches its first level: the
// canvas fills the screen at the device pixel ratio, the loading message is gone, the picture is
// not blank and the game is not paused.
import { check, kPhone, runBrowserTest } from '../../web/tests/harness.mjs';
import { checkNotBlank, openGame } from './play.mjs';

await runBrowserTest('the first level shows', process.argv[2], async ({ page, origin }) => {
  const status = await openGame(page, origin);
  const layout = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return {
      width: canvas.width,
      height: canvas.height,
      message: document.getElementById('message').classList.contains('shown'),
    };
  });
  check(layout.width === kPhone.width * kPhone.deviceScaleFactor, `canvas width ${layout.width}`);
  check(layout.height === kPhone.height * kPhone.deviceScaleFactor, `canvas height ${layout.height}`);
  check(!layout.message, 'the loading message still covers the game');
  check(!status.paused, 'the game is paused');
  await checkNotBlank(page, 'the first level');
});
