// SaveCodeTest.mjs: "Copy save code" in the page puts a code on the browser's clipboard that
// zlib's inflate reads back into the save; a code compressed the way the desktop compresses it,
// pasted with "Paste save code", replaces the save and the level plays on; a code that is no
// save code is refused with a log line and the level is not touched.
import { inflateSync, deflateSync, constants } from 'node:zlib';

import { check, readStatus, runBrowserTest, waitForStatus } from '../../web/tests/harness.mjs';
import { openGame } from './play.mjs';

const kButtonWaitMs = 10000;

async function tap(page, name) {
  const status = await waitForStatus(page, (s) => s.settingsButtons?.[name], `the ${name} button`, kButtonWaitMs);
  const { x, y } = status.settingsButtons[name];
  await page.touchscreen.tap(x, y);
}

// The first level's tutorial holds every other button until its purchase is made.
async function finishTutorial(page) {
  const deadline = Date.now() + 20000;
  let status = await readStatus(page);
  while (status.tutorialButton !== null && Date.now() < deadline) {
    await page.touchscreen.tap(status.tutorialButton.x, status.tutorialButton.y);
    await new Promise((r) => setTimeout(r, 500));
    status = await readStatus(page);
  }
  check(status.tutorialButton === null, 'the tutorial stays after 20 s of taps');
}

// The notice of the last press covers the panel until its button is tapped.
async function openSettings(page) {
  const popup = (await readStatus(page)).settingsButtons.popup;
  if (popup) {
    await page.touchscreen.tap(popup.x, popup.y);
    await new Promise((r) => setTimeout(r, 800));  // its closing animation
  }
  const shown = await readShown(page);
  if (!shown) await tap(page, 'settings');
}

function readShown(page) {
  return page.evaluate(() => Boolean(window.nibblewickStatus?.settingsButtons?.pasteSaveCode));
}

function putOnClipboard(page, text) {
  return page.evaluate((t) => navigator.clipboard.writeText(t), text);
}

function loggedLine(page, fragment) {
  return page.consoleLines.find((l) => l.includes(fragment));
}

// Taps a panel button until done(status) holds: a notice still opening or closing takes the
// tap for itself.
async function pressUntil(page, name, done, what) {
  const deadline = Date.now() + 20000;
  while (Date.now() < deadline) {
    await openSettings(page);
    await tap(page, name);
    for (let i = 0; i < 15; ++i) {
      if (done(await readStatus(page))) return;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error(`no sign of ${what}; the page logged: ${page.consoleLines.slice(-5).join(' | ')}`);
}

await runBrowserTest('a save code copied in the page pastes back, a bad one changes nothing', process.argv[2], async ({ browser, page, origin }) => {
  await browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await openGame(page, origin);
  await page.bringToFront();
  await finishTutorial(page);

  await openSettings(page);
  await putOnClipboard(page, '');
  await tap(page, 'copySaveCode');
  const deadline = Date.now() + kButtonWaitMs;
  let code = '';
  while (!code && Date.now() < deadline) {
    code = await page.evaluate(() => navigator.clipboard.readText());
    if (!code) await new Promise((r) => setTimeout(r, 100));
  }
  check(/^[A-Za-z0-9+/]+=*$/.test(code), `the copied code is not one line of base64: ${JSON.stringify(code.slice(0, 80))}`);
  const saveText = inflateSync(Buffer.from(code, 'base64')).toString('utf8');
  const save = JSON.parse(saveText);
  check(save.format === 'nibblewick save', `the code does not hold a save: ${saveText.slice(0, 120)}`);

  // Refused codes first, while the level they must not touch plays.
  const before = await waitForStatus(page, (s) => s.level !== null, 'a level in play');
  for (const bad of ['not a save code', code.slice(0, code.length - 12)]) {
    page.consoleLines.length = 0;
    await putOnClipboard(page, bad);
    await pressUntil(page, 'pasteSaveCode', () => loggedLine(page, 'save code refused: '), `refusing ${JSON.stringify(bad.slice(0, 20))}`);
    const after = await waitForStatus(page, (s) => s.frame > before.frame, 'the game to play on');
    check(after.level === before.level && after.game === before.game, `a refused code changed the level: ${JSON.stringify(after)}`);
    }

  // A code as the desktop's zlib writes it (Huffman blocks, not the page's stored ones).
  const desktopCode = deflateSync(Buffer.from(saveText, 'utf8'), { level: constants.Z_BEST_COMPRESSION }).toString('base64');
  page.consoleLines.length = 0;
  await putOnClipboard(page, desktopCode);
  // A pasted save closes the panel and loads its level again; a refused one leaves the panel open.
  await pressUntil(page, 'pasteSaveCode', (s) => s.settingsButtons.pasteSaveCode === null || loggedLine(page, 'refused'), 'the pasted save');
  const playing = await waitForStatus(page, (s) => s.level === before.level && s.game === before.game, 'the pasted save\'s level', 30000);
  check(!loggedLine(page, 'refused'), `the good code was refused: ${page.consoleLines.join(' | ')}`);
  check(playing.level === before.level, 'the level of the pasted save is not in play');
});
