// AudioTest.mjs: runs AudioProbe (the web build's sound device) in headless chromium under a
// phone's audio rule, which a headless browser does not apply by itself: the page's AudioContext
// starts suspended and resumes only inside a user gesture (refused otherwise), and touches make
// no mouse events, as on the game's canvas. Before any tap
// the looping voice plays and the one-shot one ends after its clip's length; a tap resumes the
// audio and the loop plays on.
//   node tests/wasm/AudioTest.mjs <folder of nibblewick_wasm_audio_probe.js/.wasm>
import { check } from '../../web/tests/harness.mjs';
import { runProbePage } from './probe-page.mjs';

// Runs in the page before its scripts.
function phoneAudioRule() {
  const Base = window.AudioContext;
  window.AudioContext = class extends Base {
    constructor(...args) {
      super(...args);
      super.suspend();
    }
    resume() {
      if (!navigator.userActivation.isActive) {
        return Promise.reject(new DOMException('not allowed before a gesture', 'NotAllowedError'));
      }
      return super.resume();
    }
  };
  window.webkitAudioContext = window.AudioContext;
  // As the game's canvas does: touches make no mouse events, so a tap is no mousedown.
  for (const type of ['touchstart', 'touchend']) {
    window.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
}

const probe = (page) => page.evaluate(() => window.audioProbe ?? null);

await runProbePage('AudioTest', process.argv[2], 'nibblewick_wasm_audio_probe', () => false, async ({ page }) => {
  await page.waitForFunction(() => window.audioProbe, { timeout: 20000 });
  const { first } = await probe(page);
  check(first.state === 'suspended', `before a tap the audio is ${first.state}, not suspended`);
  check(first.loopPlaying && first.shotPlaying, `before a tap the voices do not play: ${JSON.stringify(first)}`);
  await page.waitForFunction(() => window.audioProbe.seconds > 0.5, { timeout: 10000 });
  const later = await probe(page);
  check(later.state === 'suspended', `without a tap the audio is ${later.state}`);
  check(later.loopPlaying && !later.shotPlaying, `after the one-shot's length: ${JSON.stringify(later)}`);
  await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
  await page.touchscreen.tap(100, 100);
  await page.waitForFunction(() => window.audioProbe.state === 'running', { timeout: 10000 });
  check((await probe(page)).loopPlaying, 'the loop stopped when the audio resumed');
}, { beforeLoad: (page) => page.evaluateOnNewDocument(phoneAudioRule) });
