// An 18-course project that every export step gets to work on: slanted walls
// at all sorts of angles with free end points, a slope with walls on it and
// its ground heights, start screens with settings.  Made from a fixed seed,
// so the same bytes every run; the browser's export of it must match the
// native one byte for byte.

const KIND = {base: 0, startPlate: 1, hole: 2, wall: 3, slope: 4, startScreen: 13};

// A small deterministic generator (a 32-bit LCG) so the file never changes.
function generator(seed) {
  let state = seed >>> 0;
  return (lo, hi) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return lo + (state % (hi - lo + 1));
  };
}

function onSlope(x, y, s) {
  return x >= s.x0 && y >= s.y0 && x <= s.x0 + s.length && y <= s.y0 + s.width;
}

function course(random, number) {
  const width = random(150, 600), height = random(90, 400);
  const records = [[KIND.base, width - 94, height - 62]];
  records.push([KIND.startPlate, number % 4, random(20, width - 20), random(20, height - 20), 0, 0, random(0, 20),
                random(0, 20)]);
  records.push([KIND.hole, 0, 0, 0, random(5, width - 5), random(5, height - 5)]);
  const slope = {x0: random(10, Math.floor(width / 2)), y0: random(10, Math.floor(height / 2)), length: random(20, 100),
                 width: random(20, 80), height: random(1, 60)};
  records.push([KIND.slope, slope.x0, slope.y0, slope.length, slope.width, slope.height]);
  // Walls whose ends are both off the slope or both on it: a wall with one
  // end on it would stop the export.
  for (let made = 0; made < 14;) {
    const x1 = random(0, width), y1 = random(0, height), x2 = random(0, width), y2 = random(0, height);
    if (onSlope(x1, y1, slope) !== onSlope(x2, y2, slope)) continue;
    records.push([KIND.wall, x1, y1, x2, y2, random(0, 1), random(0, 1)]);
    made++;
  }
  const inside = () => [random(slope.x0, slope.x0 + slope.length), random(slope.y0, slope.y0 + slope.width)];
  for (let i = 0; i < 3; i++) records.push([KIND.wall, ...inside(), ...inside(), random(0, 1), random(0, 1)]);
  records.push([KIND.startScreen, random(0, width - 94), random(0, height - 62), random(900, 999), -1,
                number % 3 ? random(0, 359) : -1]);
  return records;
}

// The project file: the version byte 0, then each record as its kind and
// seven slots (16-bit little-endian) and a 32-bit link, 1 or 0 on a course's
// last record.
export function wallProject() {
  const random = generator(20261224);
  const parts = [Buffer.from([0])];
  for (let n = 1; n <= 18; n++) {
    const records = course(random, n);
    records.forEach((r, i) => {
      const b = Buffer.alloc(20);
      for (let s = 0; s < 8; s++) b.writeInt16LE(r[s] ?? 0, 2 * s);
      b.writeUInt32LE(i === records.length - 1 ? 0 : 1, 16);
      parts.push(b);
    });
  }
  return Buffer.concat(parts);
}
