// PinchZoomTest.mjs: two fingers spread over the game zoom its camera in (a narrower field of
// view), and pinched together zoom it back out.
import { check, readStatus, runBrowserTest, waitForStatus } from '../../web/tests/harness.mjs';
import { openGame, pinch } from './play.mjs';

await runBrowserTest('a pinch zooms the camera', process.argv[2], async ({ page, origin }) => {
  const start = await openGame(page, origin);
  // Between the top bar and the upgrade tray, where the world is.
  const [x, y] = [195, 420];
  await pinch(page, x, y, 60, 300);
  const zoomedIn = await waitForStatus(page, (s) => s.zoom < start.zoom * 0.95, 'the camera to zoom in', 5000);
  await pinch(page, x, y, 300, 60);
  await waitForStatus(page, (s) => s.zoom > zoomedIn.zoom * 1.05, 'the camera to zoom out', 5000);
  const end = await readStatus(page);
  check(end.level === start.level, 'the pinch changed the level');
});
