// probe-page.mjs: what the browser probes' tests share: serves a probe program (<probe>.js/.wasm
// from the WebAssembly test tree) as the page of a loopback server, with the test's own routes
// beside it, opens it in headless chromium (web/tests/harness.mjs) and prints one line of
// outcome; CTest's skip code where chromium or the probe is missing.
import { createServer } from 'node:http';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { findChromium, kSkipped, launchBrowser } from '../../web/tests/harness.mjs';

// routes(request, response, body) answers the test's own paths and returns false for others.
// body({ page, origin }) runs the test on the opened page and throws to fail it; beforeLoad(page),
// when given, runs before the page opens.
export async function runProbePage(name, folder, probe, routes, body, { beforeLoad } = {}) {
  const chromium = findChromium();
  if (!chromium || !existsSync(path.join(folder ?? '', `${probe}.wasm`))) {
    console.log(`SKIP ${name}: ${chromium ? `no ${probe}.wasm in ${folder}` : 'no chromium on PATH'}`);
    process.exitCode = kSkipped;
    return;
  }
  const files = {
    '/': ['text/html', `<!doctype html><body><script src="${probe}.js"></script></body>`],
    [`/${probe}.js`]: ['text/javascript', readFileSync(path.join(folder, `${probe}.js`))],
    [`/${probe}.wasm`]: ['application/wasm', readFileSync(path.join(folder, `${probe}.wasm`))],
  };
  const server = createServer((request, response) => {
    let text = '';
    request.on('data', (chunk) => (text += chunk));
    request.on('end', () => {
      const file = files[request.url];
      if (file) {
        response.writeHead(200, { 'Content-Type': file[0] });
        response.end(file[1]);
      } else if (!routes(request, response, text)) {
        response.writeHead(404);
        response.end('no such thing');
      }
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await launchBrowser(chromium);
  const log = [];
  try {
    const page = await browser.newPage();
    page.on('console', (message) => log.push(message.text()));
    if (beforeLoad) await beforeLoad(page);
    await page.goto(`${origin}/`);
    await body({ page, origin });
    console.log(`PASS ${name}`);
  } catch (e) {
    console.log(`FAIL ${name}: ${e.stack ?? e}\npage log:\n  ${log.slice(-20).join('\n  ')}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
}
