// FetchTest.mjs: runs FetchProbe (the web build's HTTP client) in headless chromium against a
// loopback server with one route per case: an answer with headers, a POST echoed back, a 404, an
// answer slower than the time-out, one larger than the limit. One line of outcome; CTest's skip
// code where chromium or the probe is missing.
//   node tests/wasm/FetchTest.mjs <folder of nibblewick_wasm_fetch_probe.js/.wasm>
import { createServer } from 'node:http';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { check, findChromium, kSkipped, launchBrowser } from '../../web/tests/harness.mjs';

const folder = process.argv[2];
const kProbe = 'nibblewick_wasm_fetch_probe';

function route(request, response, body) {
  const send = (status, headers, text) => {
    response.writeHead(status, headers);
    response.end(text);
  };
  const expose = { 'Access-Control-Expose-Headers': 'X-Echo, Retry-After' };
  switch (request.url) {
    case '/':
      return send(200, { 'Content-Type': 'text/html' }, `<!doctype html><script src="${kProbe}.js"></script>`);
    case `/${kProbe}.js`:
      return send(200, { 'Content-Type': 'text/javascript' }, readFileSync(path.join(folder, `${kProbe}.js`)));
    case `/${kProbe}.wasm`:
      return send(200, { 'Content-Type': 'application/wasm' }, readFileSync(path.join(folder, `${kProbe}.wasm`)));
    case '/hello':
      return send(200, { ...expose, 'X-Echo': request.headers['x-asked'] ?? '', 'Retry-After': '7' }, 'hello');
    case '/echo':
      return send(200, {}, `${request.method} ${body}`);
    case '/slow':
      return setTimeout(() => send(200, {}, 'late'), 3000);
    case '/big':
      return send(200, {}, 'x'.repeat(200000));
    default:
      return send(404, {}, 'no such thing');
  }
}

async function main() {
  const chromium = findChromium();
  if (!chromium || !existsSync(path.join(folder ?? '', `${kProbe}.wasm`))) {
    console.log(`SKIP FetchTest: ${chromium ? `no ${kProbe}.wasm in ${folder}` : 'no chromium on PATH'}`);
    process.exitCode = kSkipped;
    return;
  }
  const server = createServer((request, response) => {
    let body = '';
    request.on('data', (chunk) => (body += chunk));
    request.on('end', () => route(request, response, body));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const browser = await launchBrowser(chromium);
  const log = [];
  try {
    const page = await browser.newPage();
    page.on('console', (message) => log.push(message.text()));
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => window.fetchProbe && window.fetchProbe.done, { timeout: 20000 });
    const { failures } = await page.evaluate(() => window.fetchProbe);
    check(failures.length === 0, `the client answered otherwise than expected:\n  ${failures.join('\n  ')}`);
    console.log('PASS FetchTest');
  } catch (e) {
    console.log(`FAIL FetchTest: ${e.stack ?? e}\npage log:\n  ${log.slice(-20).join('\n  ')}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
}

await main();
