// InstallIdTest.mjs: the install id analytics knows the browser by lasts from one page load to
// the next, as a desktop's data dir keeps it; a damaged or missing stored id gets a new one,
// stored for the loads after it.
import { check, runBrowserTest, waitForStatus } from '../../web/tests/harness.mjs';
import { openGame, waitForLevel } from './play.mjs';

const kItem = 'nibblewick-install-id';
const kUuid = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

async function idAfterLoad(page, reload) {
  if (reload) {
    await page.reload({ waitUntil: 'load' });
    await waitForLevel(page);
  }
  const status = await waitForStatus(page, (s) => s.installId !== undefined, 'the install id');
  const stored = await page.evaluate((item) => localStorage.getItem(item), kItem);
  check(status.installId === stored, `the game uses ${status.installId}, the storage keeps ${stored}`);
  return status.installId;
}

await runBrowserTest('the install id lasts across page loads', process.argv[2], async ({ page, origin }) => {
  await openGame(page, origin);
  const first = await idAfterLoad(page, false);
  check(kUuid.test(first), `the first load's id is no random UUID: "${first}"`);
  check((await idAfterLoad(page, true)) === first, 'a reload gave the browser a new install id');

  // What a damaged or cleared item becomes: a new id, kept from then on.
  for (const [what, damage] of [
    ['a damaged item', (item) => localStorage.setItem(item, 'not an id\n\u0000')],
    ['a removed item', (item) => localStorage.removeItem(item)],
  ]) {
    await page.evaluate(damage, kItem);
    const replaced = await idAfterLoad(page, true);
    check(kUuid.test(replaced) && replaced !== first, `${what} was not replaced by a new id: "${replaced}"`);
    check((await idAfterLoad(page, true)) === replaced, `the id that replaced ${what} was not kept`);
  }
});
