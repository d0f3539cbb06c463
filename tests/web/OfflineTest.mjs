// OfflineTest.mjs: after a first visit the game plays with the network gone: the service worker
// cached the page, the wasm and the data under the build's own cache name.
import { check, runBrowserTest } from '../../web/tests/harness.mjs';
import { openGame, waitForLevel } from './play.mjs';

await runBrowserTest('the game plays offline after the first visit', process.argv[2], async ({ page, origin }) => {
  await openGame(page, origin);
  const cached = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('nibblewick-')));
    return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname) };
  });
  check(cached.names.length === 1, `caches ${cached.names.join(', ')}`);
  for (const file of ['/index.html', '/nibblewick.wasm', '/nibblewick.js', '/nibblewick.data'])
    check(cached.files.includes(file), `${file} is not cached: ${cached.files.join(', ')}`);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await waitForLevel(page);
});
