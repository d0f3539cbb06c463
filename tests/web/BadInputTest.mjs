// BadInputTest.mjs: what a browser or an address can hand the game that is wrong: a query it
// cannot read ends in a sentence on the page, never a blank one; a storage the browser refuses
// (private mode) or that is full leaves a notice while the game plays on.
import { check, runBrowserTest, waitForStatus } from '../../web/tests/harness.mjs';
import { openGame } from './play.mjs';

async function messageText(page) {
  return page.$eval('#message', (m) => (m.classList.contains('shown') ? m.textContent : ''));
}

await runBrowserTest('bad input ends in a message or a notice', process.argv[2], async ({ browser, page, origin }) => {
  for (const query of ['?bench=-3', '?game=flies', '?seed=%zz', '?bench=10&creatures=99999']) {
    await page.goto(`${origin}/index.html${query}`, { waitUntil: 'load' });
    await page.waitForFunction(() => /not understood|broken/.test(document.getElementById('message').textContent), {
      timeout: 20000,
    });
    const text = await messageText(page);
    check(text.length > 20, `${query}: no clear message, "${text}"`);
  }

  const denied = await browser.newPage();
  await denied.setViewport(page.viewport());
  denied.consoleLines = [];
  denied.on('console', (m) => denied.consoleLines.push(m.text()));
  await denied.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('The user denied access to storage.', 'SecurityError');
      },
    });
  });
  await openGame(denied, origin);
  const notice = await denied.$eval('#notice', (n) => n.textContent);
  check(/not be kept/.test(notice), `storage refused and no notice says progress is not kept: "${notice}"`);

  // The storage fills up once the game plays: every write after that is refused.
  const full = await browser.newPage();
  await full.setViewport(page.viewport());
  full.consoleLines = [];
  full.on('console', (m) => full.consoleLines.push(m.text()));
  await full.evaluateOnNewDocument(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (window.storageFull) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  await openGame(full, origin);
  await full.evaluate(() => {
    window.storageFull = true;
  });
  const status = await waitForStatus(full, (s) => s.tutorialButton !== null, 'the tutorial');
  const deadline = Date.now() + 20000;
  let latest = status;
  while (latest.tutorialButton !== null && Date.now() < deadline) {
    await full.touchscreen.tap(latest.tutorialButton.x, latest.tutorialButton.y);
    await new Promise((r) => setTimeout(r, 500));
    latest = await waitForStatus(full, () => true, 'the status');
  }
  const later = await waitForStatus(full, (s) => s.frame > latest.frame + 60, 'frames after a refused write', 10000);
  check(!later.paused, 'the game stopped after a refused write');
  const fullNotice = await full.$eval('#notice', (n) => n.textContent);
  check(/full/.test(fullNotice), `a full storage and no notice: "${fullNotice}"`);
});
