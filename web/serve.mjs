// Serves the built site folder over HTTP for scripts/play.sh --web and the
// browser test. Only files inside that folder are served (no path leaves
// it, symbolic links included), only GET and HEAD, gzip where the browser
// takes it. It listens on this machine alone unless --lan is given.
//
//   node web/serve.mjs SITE_FOLDER [--port N] [--lan]
import { createServer } from 'node:http';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import zlib from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
// Already compressed: gzip would only cost time.
const kStored = new Set(['.png']);

function parseArguments(argv) {
  const options = { site: null, port: 8080, lan: false };
  for (let k = 0; k < argv.length; ++k) {
    const argument = argv[k];
    if (argument === '--lan') options.lan = true;
    else if (argument === '--port' && k + 1 < argv.length) {
      const port = Number(argv[++k]);
      if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error(`not a port: ${argv[k]}`);
      options.port = port;
    } else if (!argument.startsWith('--') && options.site === null) options.site = argument;
    else throw new Error(`unknown argument: ${argument}`);
  }
  if (!options.site) throw new Error('usage: node web/serve.mjs SITE_FOLDER [--port N] [--lan]');
  return options;
}

// The file a request names inside the site, or null when it names none there.
async function resolveInside(site, requestUrl) {
  let name;
  try {
    name = decodeURIComponent(new URL(requestUrl, 'http://site').pathname);
  } catch {
    return null;
  }
  if (name.includes('\0')) return null;
  if (name.endsWith('/')) name += 'index.html';
  const candidate = path.resolve(site, '.' + path.posix.normalize(name));
  try {
    const real = await fs.realpath(candidate);
    if (real !== site && !real.startsWith(site + path.sep)) return null;
    const stat = await fs.stat(real);
    return stat.isFile() ? real : null;
  } catch {
    return null;
  }
}

// Compressed once a version of a file, not once a request.
const gzipped = new Map();
async function gzipOnce(file, body) {
  const { mtimeMs, size } = await fs.stat(file);
  const key = `${file}:${mtimeMs}:${size}`;
  if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(body, { level: 9 }));
  return gzipped.get(key);
}

export async function startServer({ site, port = 0, lan = false, onBytes = null }) {
  const root = await fs.realpath(site);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = await resolveInside(root, request.url);
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    const extension = path.extname(file);
    let body = await fs.readFile(file);
    const headers = {
      'Content-Type': kTypes[extension] || 'application/octet-stream',
      // Always asked again, so that a new build is seen; the service worker keeps the offline copy.
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    };
    if (!kStored.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = await gzipOnce(file, body);
      headers['Content-Encoding'] = 'gzip';
      headers.Vary = 'Accept-Encoding';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    response.end(body);
    if (onBytes) onBytes(path.relative(root, file), body.length);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, lan ? '0.0.0.0' : '127.0.0.1', resolve);
  });
  return server;
}

function lanAddresses() {
  return Object.values(os.networkInterfaces()).flat()
    .filter((entry) => entry && entry.family === 'IPv4' && !entry.internal).map((entry) => entry.address);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`serve: ${error.message}`);
    process.exit(2);
  }
  const server = await startServer(options);
  const { port } = server.address();
  console.log(`Starhop is served at http://localhost:${port}/`);
  if (options.lan) {
    for (const address of lanAddresses()) console.log(`  on the local network: http://${address}:${port}/`);
    console.log('  (phones play it there; playing offline needs localhost or https)');
  }
  console.log('Press Ctrl+C to stop.');
}
