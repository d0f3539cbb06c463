// frame-times.mjs: the web build's size and speed in Debian's headless chromium, at a phone's
// size (390x844 CSS pixels at a device pixel ratio of 3; the page draws at most 2 pixels per CSS
// pixel, so 780x1688 drawable pixels):
//   1. the download: nibblewick.wasm, .js and .data, each gzip-compressed (goal: under 2 MB in all)
//   2. the time from the start of the page's load to its first level in play (goal: 2 s), 3 loads
//   3. the frame time of every mini-game with 10, 100 and 1,000 creatures (goal: 16.7 ms at
//      1,000): bench.html's median and 95th percentile of step + draw + GPU per frame, and the
//      browser's median time between frames, and the medians of the frame's parts (the step, the
//      renderer's WebGL calls, the wait for the GPU); with --desktop, the desktop's window_frames
//      at the same drawable size under Xvfb beside each row
// Usage: node bench/web/frame-times.mjs [--web build/web] [--frames 300] [--desktop path/to/window_frames]
//   (build bench.html first: cmake --build --preset web --target web_frames)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { findChromium, launchBrowser, openPhonePage, startServer, waitForStatus } from '../../web/tests/harness.mjs';

const options = { web: 'build/web', frames: '300', desktop: '' };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, '');
  if (!(key in options) || process.argv[i + 1] === undefined) {
    console.error('usage: node bench/web/frame-times.mjs [--web DIR] [--frames N] [--desktop WINDOW_FRAMES]');
    process.exit(2);
  }
  options[key] = process.argv[i + 1];
}
const chromium = findChromium();
if (!chromium) {
  console.error('frame-times.mjs: no chromium on PATH');
  process.exit(2);
}

function sizes() {
  let total = 0;
  console.log('file\tbytes\tgzip_bytes');
  for (const name of ['nibblewick.wasm', 'nibblewick.js', 'nibblewick.data']) {
    const bytes = readFileSync(path.join(options.web, name));
    const gzip = gzipSync(bytes, { level: 9 }).length;
    total += gzip;
    console.log(`${name}\t${bytes.length}\t${gzip}`);
  }
  console.log(`total\t\t${total}\t(${(total / 1048576).toFixed(2)} MiB; goal under 2 MiB)\n`);
}

async function firstPlayable(browser, origin) {
  console.log('load\tfirst_level_ms');
  for (let load = 1; load <= 3; ++load) {
    const page = await openPhonePage(browser);
    await page.goto(`${origin}/index.html?seed=${load}`);
    const status = await waitForStatus(page, (s) => s.firstPlayableMs !== null, 'the first level', 60000);
    console.log(`${load}\t${status.firstPlayableMs.toFixed(0)}`);
    await page.close();
  }
  console.log();
}

function desktopRow(game, count, width, height) {
  if (!options.desktop) return '';
  try {
    const row = execFileSync('xvfb-run', ['-a', '-s', `-screen 0 ${width + 30}x${height + 30}x24`, options.desktop, game,
      String(count), options.frames, `${width}x${height}`], { encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
    const cells = row.trim().split('\t');
    return `\t${cells[3]}\t${cells[4]}`;
  } catch (e) {
    return '\tfailed\tfailed';
  }
}

async function frameTimes(browser, origin) {
  const desktopHeader = options.desktop ? '\tdesktop_median_ms\tdesktop_p95_ms' : '';
  console.log(`game\tcreatures\tshapes\tweb_median_ms\tweb_p95_ms\tweb_frame_interval_ms\tstep_ms\tdraw_ms\tgpu_ms\tlevel_ended${desktopHeader}`);
  const games = { termite: 'Termite_game', bug: 'Bug_game', mosquito: 'Mosquito_game', flies: 'FliesGame' };
  for (const [game, desktopName] of Object.entries(games)) {
    for (const count of [10, 100, 1000]) {
      const page = await openPhonePage(browser);
      await page.goto(`${origin}/bench.html?game=${game}&creatures=${count}&bench=${options.frames}`);
      const { bench } = await waitForStatus(page, (s) => s.bench, `the ${game} benchmark`, 600000);
      await page.close();
      const r = [bench.game, bench.creatures, bench.shapes, bench.medianMs.toFixed(2), bench.p95Ms.toFixed(2),
        bench.frameIntervalMs.toFixed(2), bench.stepMs.toFixed(2), bench.drawMs.toFixed(2), bench.gpuMs.toFixed(2),
        bench.levelEnded ? 'yes' : 'no'];
      console.log(r.join('\t') + desktopRow(desktopName, count, bench.width, bench.height));
    }
  }
}

sizes();
const server = await startServer(options.web);
const browser = await launchBrowser(chromium);
try {
  await firstPlayable(browser, server.origin);
  await frameTimes(browser, server.origin);
} finally {
  await browser.close();
  server.close();
}
