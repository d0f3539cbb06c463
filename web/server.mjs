// server.mjs: the static file server of the web build, for `make serve-web` and the browser
// tests. Serves one folder read-only, loopback only unless told otherwise, with the types a
// browser insists on (wasm streaming needs application/wasm) and no caching of its own, so the
// service worker alone decides what a phone keeps.
//
//   node web/server.mjs [--root DIR] [--port N] [--host ADDRESS]
//
// --port 0 picks a free port. The first line printed is "serving DIR at http://HOST:PORT/";
// the tests read the port from it.
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import { networkInterfaces } from 'node:os';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.css': 'text/css; charset=utf-8',
};

function parseArgs(argv) {
  const options = { root: 'build/web', port: 8080, host: '127.0.0.1' };
  for (let i = 0; i < argv.length; i += 2) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${flag} needs a value`);
    if (flag === '--root') options.root = value;
    else if (flag === '--host') options.host = value;
    else if (flag === '--port') {
      options.port = Number(value);
      if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535)
        throw new Error(`--port must be a whole number from 0 to 65535, not "${value}"`);
    } else throw new Error(`unknown option ${flag}`);
  }
  return options;
}

// The file a URL path names inside root, or null when it would leave root or is not a file.
async function resolveFile(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  const stat = await fs.stat(file).catch(() => null);
  if (stat?.isDirectory()) return resolveFile(root, path.posix.join(urlPath, 'index.html'));
  return stat?.isFile() ? { file, size: stat.size } : null;
}

function serve(root) {
  return async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const urlPath = new URL(request.url, 'http://localhost').pathname;
    const found = await resolveFile(root, urlPath);
    if (!found) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(found.file)] ?? 'application/octet-stream',
      'Content-Length': found.size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(found.file).pipe(response);
  };
}

function lanAddresses() {
  return Object.values(networkInterfaces())
    .flat()
    .filter((a) => a && a.family === 'IPv4' && !a.internal)
    .map((a) => a.address);
}

function printAddresses(root, host, port) {
  console.log(`serving ${root} at http://${host}:${port}/`);
  if (host === '127.0.0.1' || host === 'localhost') {
    console.log('only this machine can open it; to open it on a phone on the same network, serve on');
    console.log('all interfaces (make serve-web HOST=0.0.0.0) and open one of these on the phone:');
  } else {
    console.log('open one of these on a phone on the same network:');
  }
  for (const address of lanAddresses()) console.log(`  http://${address}:${port}/`);
}

let options;
try {
  options = parseArgs(process.argv.slice(2));
} catch (e) {
  console.error(`server: ${e.message}`);
  process.exit(2);
}
const root = path.resolve(options.root);
if (!(await fs.stat(root).catch(() => null))?.isDirectory()) {
  console.error(`server: ${root} is no folder; build the page first with: make web`);
  process.exit(2);
}
const server = createServer(serve(root));
server.on('error', (e) => {
  console.error(`server: cannot listen on ${options.host}:${options.port}: ${e.message}`);
  process.exit(2);
});
server.listen(options.port, options.host, () => printAddresses(root, options.host, server.address().port));
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
