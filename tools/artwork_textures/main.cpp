// Draws the texture pictures the fill chooser offers (wood, marble, canvas,
// brushed metal, paper, sand, bricks, denim, cork, water, leather, granite,
// clouds, gingham) and writes them as BMP files into the given folder.
//
// Every picture repeats seamlessly, because the texture fill tiles it: the
// noise lattices wrap around the tile, waves and stripes run a whole number
// of times across it, and shapes drawn over an edge are drawn again on the
// other side. All randomness comes from a hash of a fixed seed, so a rerun
// writes the same bytes.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/codecs/bmp.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

namespace {

constexpr std::uint32_t kSeed = 0x7E47'0A11u;
constexpr double kTau = 6.283185307179586;

// --- randomness ---

std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// A number in [0, 1) fixed by the seed and two integers.
double Random(std::uint32_t seed, int a, int b) {
  const std::uint32_t h =
      Mix(seed ^ Mix(static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ Mix(static_cast<std::uint32_t>(b) + 0x85EBCA77u)));
  return h / 4294967296.0;
}

int Wrap(int i, int n) { return ((i % n) + n) % n; }

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double SmoothStep(double edge0, double edge1, double v) {
  return Smooth(std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0));
}

// Noise that repeats every `size` pixels in both directions.
struct TileNoise {
  int size;
  std::uint32_t seed;

  // Smooth value noise in [0, 1] over a lattice of cellsX x cellsY cells
  // spread across the tile.
  double value(double x, double y, int cellsX, int cellsY, std::uint32_t salt = 0) const {
    const double fx = x * cellsX / size, fy = y * cellsY / size;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    auto at = [&](int i, int j) { return Random(seed + salt, Wrap(i, cellsX), Wrap(j, cellsY)); };
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
  }

  // Octaves of value noise, each with twice the cells and half the weight
  // of the one before; in [0, 1].
  double fractal(double x, double y, int cellsX, int cellsY, int octaves) const {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
      sum += weight * value(x, y, cellsX << o, cellsY << o, static_cast<std::uint32_t>(o) * 7919u);
      total += weight;
      weight *= 0.5;
    }
    return sum / total;
  }

  // Cellular noise over cells x cells cells, one feature point in each: the
  // distances (in cells) to the nearest and the second nearest point.
  std::pair<double, double> cellular(double x, double y, int cells) const {
    const double fx = x * cells / size, fy = y * cells / size;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    double first = 9, second = 9;
    for (int j = iy - 1; j <= iy + 1; ++j)
      for (int i = ix - 1; i <= ix + 1; ++i) {
        const int wi = Wrap(i, cells), wj = Wrap(j, cells);
        const double px = i + Random(seed, wi, wj), py = j + Random(seed + 1, wi, wj);
        const double d = std::hypot(px - fx, py - fy);
        if (d < first) {
          second = first;
          first = d;
        } else if (d < second) {
          second = d;
        }
      }
    return {first, second};
  }
};

// --- colours ---

struct Tone {
  double r, g, b;
};

Tone Blend(Tone a, Tone b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Tone Scale(Tone a, double f) { return {a.r * f, a.g * f, a.b * f}; }

int Channel(double v) { return static_cast<int>(std::nearbyint(std::clamp(v, 0.0, 255.0))); }

gdi::Color ColorOf(Tone t) { return gdi::Rgb(Channel(t.r), Channel(t.g), Channel(t.b)); }

Tone ToneOf(gdi::Color c) { return {double(gdi::RedOf(c)), double(gdi::GreenOf(c)), double(gdi::BlueOf(c))}; }

// A size x size picture whose pixel (x, y) is toneAt(x, y).
template <class F>
gdi::Bitmap Paint(int size, F&& toneAt) {
  gdi::Bitmap picture(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) picture.set(x, y, ColorOf(toneAt(x, y)));
  return picture;
}

// Multiplies every pixel's brightness by factor(x, y).
template <class F>
void Modulate(gdi::Bitmap& picture, F&& factor) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.set(x, y, ColorOf(Scale(ToneOf(picture.at(x, y)), factor(x, y))));
}

// --- the textures ---

gdi::Bitmap Wood() {
  constexpr int n = 96;
  const TileNoise warp{n, kSeed + 10}, grain{n, kSeed + 11};
  const Tone early{226, 188, 142}, late{170, 118, 74};
  return Paint(n, [&](int x, int y) {
    // Five growth rings across the tile, bent by slow noise along the grain.
    const double rings = 5.0 * y / n + 0.7 * warp.fractal(x, y, 2, 3, 3);
    const double ring = rings - std::floor(rings);
    const double streak = grain.value(x, y, 3, 48);
    return Blend(early, late, 0.75 * std::pow(ring, 2.5) + 0.25 * streak);
  });
}

gdi::Bitmap Marble() {
  constexpr int n = 96;
  const TileNoise turbulence{n, kSeed + 20}, cloud{n, kSeed + 21};
  const Tone white{242, 240, 234}, shade{222, 224, 228}, vein{128, 140, 152};
  return Paint(n, [&](int x, int y) {
    const double t = std::sin(kTau * (2.0 * (x + y) / n + 1.4 * turbulence.fractal(x, y, 3, 3, 4)));
    const double veinWeight = std::pow(1.0 - std::abs(t), 7.0);
    return Blend(Blend(white, shade, cloud.fractal(x, y, 4, 4, 3)), vein, 0.85 * veinWeight);
  });
}

gdi::Bitmap CanvasWeave() {
  constexpr int n = 64, thread = 4;
  constexpr std::uint32_t seed = kSeed + 30;
  const Tone linen{230, 218, 192};
  return Paint(n, [&](int x, int y) {
    // A plain weave: warp and weft threads take turns on top.
    const int column = x / thread, row = y / thread;
    const bool warpOnTop = (column + row) % 2 == 0;
    const double across = ((warpOnTop ? x : y) % thread - 1.5) / 1.5;
    const double rounding = 1.0 - 0.18 * across * across;
    const double threadShade = 0.92 + 0.08 * Random(seed, warpOnTop ? column : row, warpOnTop);
    const double fleck = 0.97 + 0.03 * Random(seed + 1, x, y);
    return Scale(linen, rounding * threadShade * fleck);
  });
}

gdi::Bitmap BrushedMetal() {
  constexpr int n = 64;
  const TileNoise streaks{n, kSeed + 40}, bands{n, kSeed + 41};
  const Tone steel{196, 202, 210};
  return Paint(n, [&](int x, int y) {
    // One lattice row per pixel row: every row its own long streak.
    const double streak = 0.65 * streaks.value(x, y, 2, n) + 0.35 * bands.value(x, y, 1, 16);
    const double sheen = 0.05 * std::cos(kTau * (x - y) / n);
    return Scale(steel, 0.86 + 0.2 * streak + sheen + 0.02 * Random(kSeed + 42, x, y));
  });
}

// Short fibres drawn again across each edge they cross.
void DrawFibres(gdi::Bitmap& picture, std::uint32_t seed, int count) {
  const int n = picture.width();
  gdi::DeviceContext dc(picture);
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(Random(seed, i, 0) * n), y = static_cast<int>(Random(seed, i, 1) * n);
    const double angle = Random(seed, i, 2) * kTau, length = 3 + Random(seed, i, 3) * 5;
    const int dx = static_cast<int>(std::nearbyint(std::cos(angle) * length));
    const int dy = static_cast<int>(std::nearbyint(std::sin(angle) * length));
    const bool darker = Random(seed, i, 4) < 0.7;
    dc.SelectPen(gdi::Pen::Solid(1, darker ? gdi::Rgb(226, 218, 198) : gdi::Rgb(255, 253, 246)));
    for (int oy = -n; oy <= n; oy += n)
      for (int ox = -n; ox <= n; ox += n) {
        dc.MoveTo(x + ox, y + oy);
        dc.LineTo(x + ox + dx, y + oy + dy);
      }
  }
}

gdi::Bitmap Paper() {
  constexpr int n = 64;
  const TileNoise grain{n, kSeed + 50};
  const Tone cream{248, 243, 229};
  gdi::Bitmap picture = Paint(n, [&](int x, int y) {
    return Scale(cream, 0.965 + 0.03 * grain.fractal(x, y, 16, 16, 2) + 0.012 * Random(kSeed + 51, x, y));
  });
  DrawFibres(picture, kSeed + 52, 36);
  return picture;
}

gdi::Bitmap Sand() {
  constexpr int n = 64;
  const TileNoise warp{n, kSeed + 60};
  const Tone sand{230, 206, 158}, dark{176, 146, 104}, light{248, 236, 206};
  return Paint(n, [&](int x, int y) {
    const double ripple = 0.5 + 0.5 * std::sin(kTau * (3.0 * y / n + 0.8 * warp.fractal(x, y, 2, 2, 2)));
    const double grain = Random(kSeed + 61, x, y);
    if (grain > 0.965) return dark;
    if (grain < 0.02) return light;
    return Scale(sand, 0.93 + 0.07 * ripple + 0.1 * (grain - 0.5));
  });
}

gdi::Bitmap Bricks() {
  constexpr int n = 64, pitchX = 32, pitchY = 16, mortar = 2;
  constexpr std::uint32_t seed = kSeed + 70;
  const std::array<Tone, 3> clays{{{184, 88, 62}, {166, 76, 54}, {194, 104, 74}}};
  gdi::Bitmap picture(n, n, gdi::Rgb(214, 208, 198));
  gdi::DeviceContext dc(picture);
  for (int row = 0; row < n / pitchY; ++row) {
    const int top = row * pitchY, offset = (row % 2) * (pitchX / 2);
    for (int column = -1; column <= n / pitchX; ++column) {
      const int left = column * pitchX + offset;
      // A brick cut by the right edge continues at the left: same colour.
      const Tone clay = clays[static_cast<std::size_t>(Random(seed, row, Wrap(left, n)) * clays.size())];
      const gdi::Rect brick{left, top, left + pitchX - mortar, top + pitchY - mortar};
      dc.FillRect(brick, gdi::Brush::Solid(ColorOf(clay)));
      dc.FillRect({brick.left, brick.top, brick.right, brick.top + 1}, gdi::Brush::Solid(ColorOf(Scale(clay, 1.12))));
      dc.FillRect({brick.left, brick.bottom - 1, brick.right, brick.bottom},
                  gdi::Brush::Solid(ColorOf(Scale(clay, 0.85))));
    }
  }
  const TileNoise rough{n, kSeed + 71};
  Modulate(picture, [&](int x, int y) { return 0.9 + 0.2 * rough.fractal(x, y, 8, 8, 2); });
  return picture;
}

gdi::Bitmap Denim() {
  constexpr int n = 64;
  const TileNoise fade{n, kSeed + 80};
  const Tone indigo{62, 92, 142}, ridge{86, 118, 168}, weft{172, 190, 214};
  return Paint(n, [&](int x, int y) {
    // Twill: ridges rising from lower left to upper right.
    Tone t = (x + y) % 4 < 2 ? ridge : indigo;
    if (Random(kSeed + 81, x, y) > 0.9) t = Blend(t, weft, 0.4);
    return Scale(t, 0.9 + 0.2 * fade.fractal(x, y, 4, 4, 3));
  });
}

gdi::Bitmap Cork() {
  constexpr int n = 64;
  const TileNoise granules{n, kSeed + 90};
  const Tone light{216, 170, 116}, dark{158, 110, 66};
  return Paint(n, [&](int x, int y) {
    const Tone t = Blend(light, dark, SmoothStep(0.38, 0.68, granules.fractal(x, y, 16, 16, 2)));
    const double fleck = Random(kSeed + 91, x, y);
    if (fleck > 0.94) return Scale(t, 0.8);
    if (fleck < 0.05) return Scale(t, 1.12);
    return t;
  });
}

// The distance from (x, y) to (cx, cy) on the tile folded into a ring both
// ways: close to the plain distance near the centre, smooth and the same
// across every edge.
double TileDistance(double x, double y, double cx, double cy, int n) {
  const double sx = std::sin(kTau / 2 * (x - cx) / n), sy = std::sin(kTau / 2 * (y - cy) / n);
  return n / (kTau / 2) * std::sqrt(sx * sx + sy * sy);
}

gdi::Bitmap Water() {
  constexpr int n = 96;
  struct Drop {
    double x, y, wavelength;
  };
  constexpr std::array<Drop, 3> drops{{{22, 30, 9.0}, {70, 58, 11.0}, {38, 82, 8.0}}};
  const TileNoise warp{n, kSeed + 100};
  const Tone deep{96, 158, 212}, shallow{158, 206, 238}, crest{236, 247, 253};
  return Paint(n, [&](int x, int y) {
    const double bend = 2.0 * warp.fractal(x, y, 4, 4, 2);
    double h = 0;
    for (const Drop& d : drops) {
      const double r = TileDistance(x, y, d.x, d.y, n) + bend;
      h += std::sin(kTau * r / d.wavelength) * std::exp(-r / 28.0);
    }
    h = std::clamp(h, -1.0, 1.0);
    return Blend(Blend(deep, shallow, 0.5 + 0.5 * h), crest, 0.7 * std::pow(std::max(0.0, h), 4.0));
  });
}

gdi::Bitmap Leather() {
  constexpr int n = 64;
  const TileNoise pebbles{n, kSeed + 110};
  const Tone tan{178, 118, 76};
  return Paint(n, [&](int x, int y) {
    const auto [nearest, second] = pebbles.cellular(x + 0.5, y + 0.5, 8);
    const double crease = 1.0 - SmoothStep(0.0, 0.22, second - nearest);
    const double dome = 1.0 - 0.3 * nearest;
    return Scale(tan, (0.86 + 0.16 * dome) * (1.0 - 0.2 * crease) * (0.95 + 0.05 * Random(kSeed + 111, x, y)));
  });
}

gdi::Bitmap Granite() {
  constexpr int n = 64;
  const TileNoise mottle{n, kSeed + 120};
  const Tone grey{178, 176, 174}, warm{198, 184, 178}, black{72, 70, 74}, pink{206, 152, 142},
      white{238, 236, 232};
  return Paint(n, [&](int x, int y) {
    // Crystals two pixels across, their outlines frayed pixel by pixel.
    const double crystal = Random(kSeed + 121, x / 2, y / 2), fray = Random(kSeed + 122, x, y);
    if (fray > 0.25) {
      if (crystal > 0.9) return black;
      if (crystal > 0.84) return pink;
      if (crystal < 0.06) return white;
    }
    return Scale(Blend(grey, warm, mottle.fractal(x, y, 8, 8, 3)), 0.95 + 0.1 * fray);
  });
}

gdi::Bitmap Clouds() {
  constexpr int n = 96;
  const TileNoise cloud{n, kSeed + 130};
  const Tone sky{134, 184, 236}, white{250, 251, 253};
  return Paint(n, [&](int x, int y) { return Blend(sky, white, SmoothStep(0.42, 0.72, cloud.fractal(x, y, 3, 3, 5))); });
}

gdi::Bitmap Gingham() {
  constexpr int n = 64, pitch = 16, band = 8;
  const gdi::Color rose = gdi::Rgb(244, 184, 186), red = gdi::Rgb(222, 116, 126);
  gdi::Bitmap picture(n, n, gdi::Rgb(252, 250, 248));
  gdi::DeviceContext dc(picture);
  for (int at = 0; at < n; at += pitch) {
    dc.FillRect({at, 0, at + band, n}, gdi::Brush::Solid(rose));
    dc.FillRect({0, at, n, at + band}, gdi::Brush::Solid(rose));
  }
  for (int y = 0; y < n; y += pitch)
    for (int x = 0; x < n; x += pitch) dc.FillRect({x, y, x + band, y + band}, gdi::Brush::Solid(red));
  Modulate(picture, [](int x, int y) { return (x + y) % 2 ? 0.97 : 1.0; });
  return picture;
}

struct Texture {
  const char* file;
  gdi::Bitmap (*draw)();
};

constexpr std::array<Texture, 14> kTextures{{
    {"wood.bmp", Wood},
    {"marble.bmp", Marble},
    {"canvas.bmp", CanvasWeave},
    {"brushed_metal.bmp", BrushedMetal},
    {"paper.bmp", Paper},
    {"sand.bmp", Sand},
    {"bricks.bmp", Bricks},
    {"denim.bmp", Denim},
    {"cork.bmp", Cork},
    {"water.bmp", Water},
    {"leather.bmp", Leather},
    {"granite.bmp", Granite},
    {"clouds.bmp", Clouds},
    {"gingham.bmp", Gingham},
}};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  for (const Texture& texture : kTextures) {
    std::string error;
    if (!codecs::WriteBmpFile(folder + texture.file, texture.draw(), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
