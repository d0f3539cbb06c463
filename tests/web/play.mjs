// play.mjs: what a player does with the game in a phone's browser, as the browser tests need
// it: open the page, wait for a level, tap with a finger, pinch with two. Positions are CSS
// pixels of the phone's viewport.
import { check, waitForStatus } from '../../web/tests/harness.mjs';

export const kFirstLevelSeconds = 30;  // generous: a loaded 2-core machine compiles the wasm slowly

export async function openGame(page, origin, query = '') {
  await page.goto(`${origin}/index.html${query}`, { waitUntil: 'load' });
  return waitForLevel(page);
}

export function waitForLevel(page) {
  return waitForStatus(page, (s) => s.level !== null && s.game !== null, 'a level in play', kFirstLevelSeconds * 1000);
}

// A canvas that shows something: not one flat colour from edge to edge.
export async function checkNotBlank(page, what) {
  const shot = await page.screenshot({ encoding: 'base64', type: 'png' });
  const colours = await page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length && seen.size < 64; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, shot);
  check(colours >= 8, `${what}: the screenshot is nearly blank (${colours} colours)`);
  return shot;
}

// Two fingers go down around (x, y) gap pixels apart, spread to spread pixels over several
// frames, and lift. One DevTools session carries the whole gesture: the browser keeps the
// touches of a session.
export async function pinch(page, x, y, gap, spread) {
  const client = await page.createCDPSession();
  const touch = (type, points) =>
    client.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(([px, py], id) => ({ x: px, y: py, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  const at = (d) => [[x - d / 2, y], [x + d / 2, y]];
  await touch('touchStart', at(gap));
  const kSteps = 12;
  for (let step = 1; step <= kSteps; ++step) {
    await touch('touchMove', at(gap + ((spread - gap) * step) / kSteps));
    await new Promise((r) => setTimeout(r, 50));
  }
  await touch('touchEnd', []);
  await client.detach();
}
