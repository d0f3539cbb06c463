// FetchTest.mjs: runs FetchProbe (the web build's HTTP client) in headless chromium against a
// loopback server with one route per case: an answer with headers, a POST echoed back, an answer
// slower than the time-out, one larger than the limit (others are 404s).
//   node tests/wasm/FetchTest.mjs <folder of nibblewick_wasm_fetch_probe.js/.wasm>
import { check } from '../../web/tests/harness.mjs';
import { runProbePage } from './probe-page.mjs';

function route(request, response, body) {
  const send = (status, headers, text) => {
    response.writeHead(status, headers);
    response.end(text);
  };
  const expose = { 'Access-Control-Expose-Headers': 'X-Echo, Retry-After' };
  switch (request.url) {
    case '/hello':
      send(200, { ...expose, 'X-Echo': request.headers['x-asked'] ?? '', 'Retry-After': '7' }, 'hello');
      return true;
    case '/echo':
      send(200, {}, `${request.method} ${body}`);
      return true;
    case '/slow':
      setTimeout(() => send(200, {}, 'late'), 1500);
      return true;
    case '/big':
      send(200, {}, 'x'.repeat(200000));
      return true;
    default:
      return false;
  }
}

await runProbePage('FetchTest', process.argv[2], 'nibblewick_wasm_fetch_probe', route, async ({ page }) => {
  await page.waitForFunction(() => window.fetchProbe && window.fetchProbe.done, { timeout: 20000 });
  const { failures } = await page.evaluate(() => window.fetchProbe);
  check(failures.length === 0, `the client answered otherwise than expected:\n  ${failures.join('\n  ')}`);
});
