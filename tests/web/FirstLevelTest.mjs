// FirstLevelTest.mjs: the page opens on a phone-sized screen and reaches its first level: the
// canvas fills the screen, its drawing buffer at the device pixel ratio up to 2 (the browser
// scales it up on denser screens), the loading message is gone, the picture is not blank and the
// game is not paused. A screen whose density changes (a window moved to another display, a zoom)
// gets a drawing buffer to match.
import { check, kPhone, readStatus, runBrowserTest, waitForStatus } from '../../web/tests/harness.mjs';
import { checkNotBlank, openGame } from './play.mjs';

const kMostPixelsPerCssPixel = 2;

function layoutOf(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return {
      width: canvas.width,
      height: canvas.height,
      cssWidth: box.width,
      cssHeight: box.height,
      message: document.getElementById('message').classList.contains('shown'),
    };
  });
}

function checkBuffer(layout, status, deviceRatio) {
  const ratio = Math.min(deviceRatio, kMostPixelsPerCssPixel);
  const what = `at a device pixel ratio of ${deviceRatio}`;
  check(layout.cssWidth === kPhone.width && layout.cssHeight === kPhone.height,
    `${what} the canvas is ${layout.cssWidth}x${layout.cssHeight} CSS pixels, not the screen's`);
  check(layout.width === Math.round(kPhone.width * ratio) && layout.height === Math.round(kPhone.height * ratio),
    `${what} the drawing buffer is ${layout.width}x${layout.height}`);
  check(Math.abs(status.pixelRatio - layout.width / kPhone.width) < 1e-4,
    `${what} the game maps touches at ${status.pixelRatio} pixels per CSS pixel for a ${layout.width} wide buffer`);
}

await runBrowserTest('the first level shows', process.argv[2], async ({ page, origin }) => {
  const status = await openGame(page, origin);
  const layout = await layoutOf(page);
  checkBuffer(layout, status, kPhone.deviceScaleFactor);
  check(!layout.message, 'the loading message still covers the game');
  check(!status.paused, 'the game is paused');
  await checkNotBlank(page, 'the first level');

  for (const deviceRatio of [1, 1.5, 2, 2.75, 4]) {
    await page.setViewport({ ...kPhone, deviceScaleFactor: deviceRatio });
    const frame = (await readStatus(page)).frame;
    const after = await waitForStatus(page, (s) => s.frame > frame + 20, `frames at a device pixel ratio of ${deviceRatio}`);
    checkBuffer(await layoutOf(page), after, deviceRatio);
  }
});
