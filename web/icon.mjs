// icon.mjs: draws the game's home-screen icon (a gold coin with a termite on it, on the cake's
// pink) and writes it as PNG files of the given sizes, so the page ships no picture made
// elsewhere. Shapes are signed-distance tests sampled 4x4 per pixel for smooth edges.
//
//   node web/icon.mjs OUT_DIR 192 512   -> OUT_DIR/icon-192.png, OUT_DIR/icon-512.png
import { writeFileSync, mkdirSync } from 'node:fs';
import path from 'node:path';
import { deflateSync } from 'node:zlib';

const kPink = [240, 164, 178];
const kGold = [246, 196, 64];
const kRim = [196, 132, 28];
const kTermite = [92, 56, 36];

// Shapes in a unit square (0..1, y down), painted in order; each says whether a point is inside.
const ellipse = (cx, cy, rx, ry) => (x, y) => ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1;
const segment = (x0, y0, x1, y1, r) => (x, y) => {
  const [dx, dy] = [x1 - x0, y1 - y0];
  const t = Math.max(0, Math.min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)));
  return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= r * r;
};
const roundedSquare = (r) => (x, y) => {
  const qx = Math.max(Math.abs(x - 0.5) - (0.5 - r), 0);
  const qy = Math.max(Math.abs(y - 0.5) - (0.5 - r), 0);
  return qx * qx + qy * qy <= r * r;
};

const legs = [];
for (const [y, spread] of [[0.47, -0.06], [0.53, 0], [0.59, 0.06]]) {
  legs.push(segment(0.5, y, 0.33, y + spread, 0.012), segment(0.5, y, 0.67, y + spread, 0.012));
}
const layers = [
  [roundedSquare(0.18), kPink],
  [ellipse(0.5, 0.5, 0.36, 0.36), kRim],
  [ellipse(0.5, 0.5, 0.31, 0.31), kGold],
  ...legs.map((leg) => [leg, kTermite]),
  [segment(0.47, 0.3, 0.42, 0.24, 0.01), kTermite],
  [segment(0.53, 0.3, 0.58, 0.24, 0.01), kTermite],
  [ellipse(0.5, 0.34, 0.05, 0.045), kTermite],
  [ellipse(0.5, 0.45, 0.055, 0.07), kTermite],
  [ellipse(0.5, 0.61, 0.075, 0.11), kTermite],
];

function pixel(px, py, size) {
  const kSamples = 4;
  const sum = [0, 0, 0, 0];
  for (let sy = 0; sy < kSamples; ++sy) {
    for (let sx = 0; sx < kSamples; ++sx) {
      const [x, y] = [(px + (sx + 0.5) / kSamples) / size, (py + (sy + 0.5) / kSamples) / size];
      const hit = layers.findLast(([inside]) => inside(x, y));
      if (!hit) continue;
      for (let c = 0; c < 3; ++c) sum[c] += hit[1][c];
      sum[3] += 255;
    }
  }
  const n = kSamples * kSamples;
  const alpha = sum[3] / n;
  // Colours are averaged over covered samples only, so edges fade in alpha, not to black.
  const covered = sum[3] / 255 || 1;
  return [sum[0] / covered, sum[1] / covered, sum[2] / covered, alpha].map(Math.round);
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

function png(size) {
  const rows = Buffer.alloc(size * (1 + size * 4));
  for (let y = 0; y < size; ++y) {
    const row = y * (1 + size * 4);  // each row starts with filter type 0
    for (let x = 0; x < size; ++x) Buffer.from(pixel(x, y, size)).copy(rows, row + 1 + x * 4);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8-bit RGBA, no interlace
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const [outDir, ...sizes] = process.argv.slice(2);
if (!outDir || sizes.length === 0 || !sizes.every((s) => /^[1-9]\d{0,3}$/.test(s))) {
  console.error('usage: node web/icon.mjs OUT_DIR SIZE... (sizes in pixels, 1 to 9999)');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });
for (const size of sizes) writeFileSync(path.join(outDir, `icon-${size}.png`), png(Number(size)));
