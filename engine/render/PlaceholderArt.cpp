#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

struct Keywords {
  ArtShape shape;
  // Rows with fewer than eight words leave the rest null, so a reader must test a word before
  // using it.
  std::array<const char*, 8> words;
};

// First match wins: a "Bullet_Enemy" is a bullet, a "Btn_Bomb" a button.
const Keywords kKeywords[] = {
    {ArtShape::Solid, {"mask", "solid", "white", "cover"}},
    {ArtShape::Button, {"button", "btn"}},
    {ArtShape::Bullet, {"bullet", "missile", "rocket", "projectile", "shell", "bomb"}},
    {ArtShape::Beam, {"laser", "beam", "line", "trail", "lightning"}},
    {ArtShape::Particle, {"particle", "spark", "glow", "flare", "smoke", "flame", "fire", "fx"}},
    {ArtShape::Panel, {"panel", "board", "popup", "frame", "dialog", "window", "cell", "box"}},
    {ArtShape::Chest, {"chest", "gift"}},  // a "Popup_Gift" is still a panel
    {ArtShape::Bar, {"bar", "fill", "progress", "slider", "track"}},
    {ArtShape::Background, {"background", "bg", "space", "sky", "nebula", "planet"}},
    {ArtShape::Boss, {"boss"}},
    {ArtShape::Enemy, {"enemy", "monster", "alien", "minion", "mob"}},
    {ArtShape::Ship, {"player", "ship", "drone", "droid", "fighter"}},
    {ArtShape::Coin, {"coin", "gold"}},
    {ArtShape::Gem, {"gem", "diamond", "crystal"}},
    {ArtShape::Star, {"star"}},
    {ArtShape::Video, {"video"}},
    {ArtShape::Pointer, {"pointer"}},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower is undefined for a negative char, which bytes above
  // 127 can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Takes any hue, as callers pass ranges that run past 360: 330 + 70 wraps round to 40.
Color Hsv(float hueDegrees, float s, float v, float a = 1) {
  float h = std::fmod(hueDegrees, 360.f);
  // fmod keeps the sign of its input, so a negative hue needs one turn added.
  if (h < 0) h += 360.f;
  // c is the spread between the strongest and weakest channel, x the middle channel and m the base
  // added to all three. For hue 44, s 0.85, v 1: c = 0.85, x = 0.85 x 0.733 = 0.623, m = 0.15,
  // which gives (1, 0.77, 0.15), a gold.
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.f, 2.f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h / 60.f)) {
    case 0:
      r = c;
      g = x;
      break;
    case 1:
      r = x;
      g = c;
      break;
    case 2:
      g = c;
      b = x;
      break;
    case 3:
      g = x;
      b = c;
      break;
    case 4:
      r = x;
      b = c;
      break;
    default:
      r = c;
      b = x;
      break;
  }
  return {r + m, g + m, b + m, a};
}

// A hue inside [from, from + span), picked by the name.
float HueIn(std::uint32_t hash, float from, float span) {
  // The last three decimal digits choose the place in the span: a hash ending in 567 with from 175
  // and span 80 gives 175 + 0.567 x 80, about 220.
  return from + static_cast<float>(hash % 1000) / 1000.f * span;
}

// A repeatable noise value for a grid cell. The arithmetic is unsigned, so overflow wraps and
// negative coordinates are fine. Keeping 24 bits lets a float hold the value exactly, so the
// result is at least 0 and stays below 1.
float Hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0x1000000);
}

// The point is inside when it is not on opposite sides of two edges, so the corners may come in
// either winding. A point on an edge counts as inside.
bool InTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
  auto side = [&](float x1, float y1, float x2, float y2) { return (px - x2) * (y1 - y2) - (x1 - x2) * (py - y2); };
  float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

bool InCircle(float x, float y, float cx, float cy, float r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Distance outside a rounded box of half size (hx, hy) and corner radius r (negative inside).
float RoundedBox(float x, float y, float hx, float hy, float r) {
  // With hx = hy = 1 and r = 0.25, the centre gives -0.75 - 0.25 = -1, the middle of a side gives
  // 0.25 - 0.25 = 0, and the square corner (1, 1) gives 0.354 - 0.25, about 0.1, so it is cut off.
  float qx = std::fabs(x) - hx + r, qy = std::fabs(y) - hy + r;
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// k may be above 1 and the result is not clamped here; ApplyEffects limits the channels to 1
// later. Alpha is left alone.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The top of a button's face is drawn this much lighter than its fill.
constexpr float kLightestShade = 1.15f;

// `c`, darkened as little as needed for a white caption to read on it from the bottom of the face to its top:
// a contrast of at least 3 (a light yellow or green face would give under 2).
Color DarkEnoughForWhite(Color c) {
  constexpr float kLightest = 0.28f;  // (1 + 0.05) / (0.28 + 0.05) is about 3.2
  if (Luminance(Shade(c, kLightestShade)) <= kLightest) return c;
  // Luminance rises with the factor, so halving the interval closes in on the limit; 16 rounds
  // leave a gap of 1/65536.
  float lo = 0, hi = 1;
  for (int i = 0; i < 16; ++i) {
    const float mid = (lo + hi) / 2;
    (Luminance(Shade(c, mid * kLightestShade)) <= kLightest ? lo : hi) = mid;
  }
  // lo is the end that has met the limit throughout, starting from black, while hi may be just
  // over it.
  return Shade(c, lo);
}

// One sample of a shape. (x, y) are in units where the shorter side spans -1..1 with y up;
// (px, py) in pixels from the centre, for the sliced shapes whose frame keeps its pixel size.
struct Sample {
  // Held by reference, so the style must outlive the sample.
  const ArtStyle& style;
  // For 256 x 96 pixels the unit is 48, so hx is 2.67 and hy is 1.
  float hx, hy;        // half extents in the x, y units
  float halfW, halfH;  // half extents in pixels
  float border;        // pixels
  std::uint32_t seed;

  // The tests run from the topmost part to the lowest, and the first that matches gives the
  // colour, so reordering them changes what covers what. Colours carry plain, not premultiplied,
  // alpha, and points outside the shape are clear.
  Color At(float x, float y, float px, float py) const {
    const Color fill = style.fill, accent = style.accent;
    switch (style.shape) {
      case ArtShape::Ship: {
        if (InCircle(x, y, 0, 0.2f, 0.16f)) return accent;
        bool body = InTriangle(x, y, 0, 0.95f, -0.34f, -0.6f, 0.34f, -0.6f);
        bool wings = y > -0.72f && InTriangle(x, y, -0.95f, -0.62f, 0, 0.35f, 0.95f, -0.62f);
        // Tested before the body, so it covers the tail where the two overlap; its part below
        // -0.78 is drawn as flame.
        bool engine = std::fabs(x) < 0.2f && y > -0.9f && y < -0.5f;
        if (engine) return y < -0.78f ? Color{1, 0.75f, 0.3f, 1} : Shade(fill, 0.6f);
        if (body) return Shade(fill, 0.85f + 0.25f * y);
        if (wings) return Shade(fill, 0.6f + 0.2f * y);
        return Color::clear();
      }
      case ArtShape::Enemy: {
        if (InCircle(x, y, -0.27f, -0.12f, 0.12f) || InCircle(x, y, 0.27f, -0.12f, 0.12f)) return accent;
        bool body = (x / 0.68f) * (x / 0.68f) + (y / 0.55f) * (y / 0.55f) <= 1;
        // Using |x| mirrors one triangle to both sides.
        bool claws = InTriangle(std::fabs(x), y, 0.95f, 0.55f, 0.45f, 0.05f, 0.72f, -0.92f);
        if (body) return Shade(fill, 0.9f + 0.2f * y);
        if (claws) return Shade(fill, 0.65f);
        return Color::clear();
      }
      case ArtShape::Boss: {
        float ax = std::fabs(x), ay = std::fabs(y);
        // Joins a square with a diamond to make an octagon: at (0.95, 0.95) the diagonal term is
        // 1.9 / 1.3 = 1.46, so the corner falls away. The accent ring below uses the same measure
        // and so runs parallel to the outline.
        float octagon = std::max({ax, ay, (ax + ay) / 1.3f});
        if (octagon > 0.95f) return Color::clear();
        if (InCircle(x, y, 0, 0, 0.22f)) return Color{1, 0.95f, 0.7f, 1};
        if (InCircle(x, y, 0, 0, 0.3f)) return accent;
        if (octagon > 0.62f && octagon < 0.7f) return accent;
        return Shade(fill, 0.75f + 0.2f * y);
      }
      case ArtShape::Bullet: {
        // The half length of the straight part. A 32 x 64 bullet has hy = 2, so it runs from -1 to
        // 1 with round ends of radius 0.95; a sprite no taller than wide gets 0 and becomes a
        // disc.
        float length = std::max(hy - 1.f, 0.f);
        float dy = std::max(std::fabs(y) - length, 0.f);
        float d = std::sqrt(x * x + dy * dy);
        if (d > 0.95f) return Color::clear();
        if (d < 0.45f) return Color{1, 1, 0.95f, 1};
        return Color::Lerp(fill, accent, (d - 0.45f) / 0.5f);
      }
      case ArtShape::Coin: {
        float r = std::sqrt(x * x + y * y);
        if (r > 0.95f) return Color::clear();
        if (r > 0.68f && r < 0.78f) return Shade(fill, 0.7f);
        if (InCircle(x, y, -0.3f, 0.3f, 0.16f)) return Color{1, 1, 0.85f, 1};
        return Shade(fill, 0.9f + 0.15f * y);
      }
      case ArtShape::Gem: {
        if (std::fabs(x) / 0.8f + std::fabs(y) / 0.95f > 1) return Color::clear();
        return y > 0.3f ? accent : Shade(fill, x < 0 ? 0.8f : 1.f);
      }
      case ArtShape::Star: {
        // Ten corners as x, y pairs, anticlockwise from the top in steps of 36 degrees, with tips
        // at even indices and notches at odd ones.
        std::array<float, 20> pts{};
        for (int i = 0; i < 10; ++i) {
          float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
          float r = i % 2 == 0 ? 0.97f : 0.42f;
          pts[static_cast<std::size_t>(2 * i)] = r * std::cos(a);
          pts[static_cast<std::size_t>(2 * i + 1)] = r * std::sin(a);
        }
        // The notches lie on this circle, so it fills the middle and the five tip triangles join
        // it without gaps.
        if (InCircle(x, y, 0, 0, 0.42f)) return Shade(fill, 1.05f);
        for (int i = 0; i < 10; i += 2) {
          auto p = [&](int k) {
            return std::pair{pts[static_cast<std::size_t>(2 * (k % 10))],
                             pts[static_cast<std::size_t>(2 * (k % 10) + 1)]};
          };
          auto [tx, ty] = p(i);
          // i + 9 is the corner before i once wrapped by ten: tip 0 uses notches 9 and 1.
          auto [lx, ly] = p(i + 9);
          auto [rx, ry] = p(i + 1);
          if (InTriangle(x, y, tx, ty, lx, ly, rx, ry)) return Shade(fill, 0.95f);
        }
        return Color::clear();
      }
      case ArtShape::Chest: {
        if (std::fabs(x) > 0.9f || y < -0.8f || y > 0.7f) return Color::clear();
        // The lid is the upper half of a rounded box centred on the seam at y = 0.2. Testing only
        // above the seam keeps the lower corners square.
        if (y > 0.2f && RoundedBox(x, y - 0.2f, 0.9f, 0.5f, 0.35f) > 0) return Color::clear();
        const bool lock = std::fabs(x) < 0.18f && y > -0.1f && y < 0.36f;
        if (lock) return InCircle(x, y, 0, 0.12f, 0.06f) ? Shade(fill, 0.4f) : Color{1, 0.88f, 0.35f, 1};
        if (std::fabs(x) < 0.1f || std::fabs(y - 0.2f) < 0.06f) return accent;  // the band and the lid's seam
        return Shade(fill, y > 0.2f ? 1.05f : 0.8f + 0.15f * y);
      }
      // These three work in pixels, so corners and frame keep their thickness when the sprite is
      // drawn at another size.
      case ArtShape::Button:
      case ArtShape::Panel:
      case ArtShape::Bar: {
        float radius = style.shape == ArtShape::Bar ? std::min(halfH, border) : border * 0.7f;
        // The radius may not exceed either half extent, or the corner arcs would not fit in a
        // small sprite.
        float d = RoundedBox(px, py, halfW, halfH, std::min({radius, halfW, halfH}));
        if (d > 0) return Color::clear();
        // d is negative inside, so this is the strip along the edge: a button with border 32 gets
        // 32 x 0.18 = 5.76 pixels.
        if (d > -FramePixels(style.shape, border)) return accent;
        float t = (py + halfH) / (2 * halfH);  // 0 at the bottom, 1 at the top
        if (style.shape == ArtShape::Panel) return Shade(fill, 0.85f + 0.3f * t);
        // Runs from 0.7 at the bottom to kLightestShade at the top. DarkEnoughForWhite checks the
        // fill against that same constant, so a lighter top here needs the constant raised too.
        return Shade(fill, kLightestShade - 0.45f * (1 - t));
      }
      case ArtShape::Background: {
        float t = (y / hy + 1) / 2;
        Color sky = Color::Lerp(Color{0.02f, 0.02f, 0.07f, 1}, fill, t);
        // Stars: a few cells of a fine grid hold a small round dot.
        float cell = halfW / 40;
        // Square cells, 80 across the width whatever the size; at 1080 pixels each is 13.5 wide.
        float gx = (px + halfW) / cell, gy = (py + halfH) / cell;
        int cx = static_cast<int>(std::floor(gx)), cy = static_cast<int>(std::floor(gy));
        float h = Hash01(cx, cy, seed);
        // Leaves about 3 cells in 100 with a star.
        if (h < 0.97f) return sky;
        // The centre lies between 0.2 and 0.8 of the cell and the dot's radius is 0.2, so a star
        // never crosses into a neighbour and one cell is enough to look at.
        float dx = gx - static_cast<float>(cx) - (0.2f + 0.6f * Hash01(cx, cy, seed + 1));
        float dy = gy - static_cast<float>(cy) - (0.2f + 0.6f * Hash01(cx, cy, seed + 2));
        float r = std::sqrt(dx * dx + dy * dy) / 0.2f;
        // Of the cells with a star, those with a higher hash shine brighter: 0.4 at 0.97, rising
        // to nearly 1.
        return r < 1 ? Color::Lerp(sky, Color::white(), (1 - r) * (0.4f + 20 * (h - 0.97f))) : sky;
      }
      case ArtShape::Particle: {
        float r = std::sqrt(x * x + y * y);
        if (r >= 1) return Color::clear();
        // The glow fades by the square of the distance left to the rim: halfway out alpha is 0.25.
        float a = (1 - r) * (1 - r);
        return {fill.r, fill.g, fill.b, a};
      }
      case ArtShape::Beam: {
        // x plays no part, so a beam looks the same along its whole length and can be stretched
        // that way.
        float across = std::fabs(y) / hy;
        if (across >= 1) return Color::clear();
        if (across < 0.3f) return Color{1, 1, 1, 1};
        // Outside the white core alpha falls slowly, then fast: at across 0.65, k is 0.5 and alpha
        // 0.75.
        float k = (across - 0.3f) / 0.7f;
        return {accent.r, accent.g, accent.b, 1 - k * k};
      }
      case ArtShape::Solid: return fill;
      case ArtShape::Video: {
        if (RoundedBox(x, y, hx * 0.92f, hy * 0.92f, 0.35f) > 0) return Color::clear();
        if (InTriangle(x, y, -0.3f, 0.45f, -0.3f, -0.45f, 0.5f, 0)) return Color::white();
        return Shade(fill, 0.85f + 0.2f * y);
      }
      case ArtShape::Pointer: {
        // A light rim round a bright head and shaft, so it reads on any board.
        const bool head = InTriangle(x, y, -0.05f, 0.8f, -0.05f, -0.8f, -0.95f, 0);
        const bool shaft = std::fabs(y) < 0.3f && x >= -0.05f && x < 0.95f;
        const bool core = InTriangle(x, y, -0.13f, 0.6f, -0.13f, -0.6f, -0.75f, 0) ||
                          (std::fabs(y) < 0.18f && x >= -0.05f && x < 0.85f);
        if (core) return Shade(fill, 0.85f + 0.2f * y);
        if (head || shaft) return accent;
        return Color::clear();
      }
      case ArtShape::Badge: {
        if (RoundedBox(x, y, hx * 0.92f, hy * 0.92f, 0.35f) > 0) return Color::clear();
        if (InCircle(x, y, 0, 0, 0.38f)) return accent;
        return Shade(fill, 0.85f + 0.2f * y);
      }
    }
    return Color::clear();
  }
};

// Rounds to the nearest 1/steps: 0.51 in 32 steps is 16.32, so 16/32 = 0.5.
float Step(float v, float steps) { return std::round(v * steps) / steps; }

// The cuts come first, then grey, white, added colour and shine, each working on the result of the
// one before. The colour steps keep the pixel's alpha, so the outline does not change.
Color ApplyEffects(Color c, const ArtEffects& e, float u, float v, float sweep, float noise) {
  if (c.a <= 0) return c;
  // Sweep starts at 0, so a fill of 0 hides the whole sprite; a fill of 1 skips the test and hides
  // nothing.
  if (e.fill < 1 && sweep >= e.fill) return Color::clear();
  if (e.progress < 1 && noise >= e.progress) return Color::clear();
  if (e.grey > 0) {
    float lum = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    c = Color::Lerp(c, Color{lum, lum, lum, c.a}, e.grey);
  }
  if (e.white > 0) c = Color::Lerp(c, Color{1, 1, 1, c.a}, e.white);
  // The clamp also matters when nothing is added, because Shade can push a channel above 1.
  c = {std::min(c.r + e.add.r, 1.f), std::min(c.g + e.add.g, 1.f), std::min(c.b + e.add.b, 1.f), c.a};
  if (e.shine >= 0) {
    // u + v is constant along a diagonal, so the band slants across the sprite and moves from
    // bottom left at 0 to top right at 1. It is 60 percent white at its middle and gone 0.06 away;
    // a negative shine turns it off.
    float band = std::fabs((u + v) / 2 - e.shine);
    if (band < 0.06f) c = Color::Lerp(c, Color{1, 1, 1, c.a}, 0.6f * (1 - band / 0.06f));
  }
  return c;
}

}  // namespace

// FNV-1a over the lower-cased bytes, so names that differ only in case get the same colours.
// Changing it recolours the sprites whose hues come from the name.
std::uint32_t NameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char ch : name) {
    h ^= static_cast<std::uint8_t>(std::tolower(static_cast<unsigned char>(ch)));
    h *= 16777619u;
  }
  return h;
}

ArtStyle DescribeSprite(std::string_view name) {
  std::string lower = Lower(name);
  ArtShape shape = ArtShape::Badge;
  // Words match anywhere in the name and the order of rows decides: "Starship" contains both
  // "star" and "ship", and is a ship because that row comes first.
  for (const Keywords& k : kKeywords) {
    bool hit = std::any_of(k.words.begin(), k.words.end(),
                           [&](const char* w) { return w && lower.find(w) != std::string::npos; });
    if (hit) {
      shape = k.shape;
      break;
    }
  }
  std::uint32_t h = NameHash(name);
  // Drops the three digits that HueIn reads from h, so h2 gives a second choice: 1234567 yields
  // 567 for the fill and 234 for the accent. Shapes that pass h for both tie the accent's hue to
  // the fill's.
  std::uint32_t h2 = h / 1000;
  switch (shape) {
    case ArtShape::Ship: return {shape, Hsv(HueIn(h, 175, 80), 0.65f, 0.95f), Hsv(HueIn(h2, 40, 30), 0.5f, 1)};
    case ArtShape::Enemy: return {shape, Hsv(HueIn(h, 330, 70), 0.75f, 0.9f), Hsv(HueIn(h2, 50, 20), 0.8f, 1)};
    case ArtShape::Boss: return {shape, Hsv(HueIn(h, 265, 60), 0.6f, 0.75f), Hsv(HueIn(h2, 0, 40), 0.85f, 1)};
    case ArtShape::Bullet: return {shape, Hsv(HueIn(h, 0, 360), 0.8f, 1), Hsv(HueIn(h, 0, 360), 0.9f, 0.8f, 0.6f)};
    case ArtShape::Coin: return {shape, Hsv(44, 0.85f, 1), Hsv(40, 0.9f, 0.7f)};
    case ArtShape::Gem: return {shape, Hsv(HueIn(h, 180, 120), 0.7f, 0.95f), Hsv(HueIn(h, 180, 120), 0.3f, 1)};
    case ArtShape::Star: return {shape, Hsv(50, 0.85f, 1), Hsv(40, 0.9f, 0.8f)};
    case ArtShape::Chest: return {shape, Hsv(HueIn(h, 0, 360), 0.65f, 0.85f), Hsv(HueIn(h2, 30, 30), 0.35f, 1)};
    case ArtShape::Video: return {shape, Hsv(0, 0.75f, 0.85f), Color::white()};
    case ArtShape::Pointer: return {shape, Hsv(48, 0.9f, 1), Color::white()};
    case ArtShape::Button:
      // The fill alone is darkened for the caption; the accent, drawn as the frame, keeps its
      // lightness.
      return {shape, DarkEnoughForWhite(Hsv(HueIn(h, 0, 360), 0.7f, 0.85f)), Hsv(HueIn(h, 0, 360), 0.35f, 1)};
    case ArtShape::Panel: return {shape, Hsv(HueIn(h, 200, 50), 0.55f, 0.28f), Hsv(HueIn(h, 190, 40), 0.35f, 0.9f)};
    case ArtShape::Bar: return {shape, Hsv(HueIn(h, 0, 360), 0.7f, 0.9f), Hsv(HueIn(h, 0, 360), 0.3f, 0.35f)};
    case ArtShape::Background: return {shape, Hsv(HueIn(h, 210, 60), 0.7f, 0.3f), Color::white()};
    case ArtShape::Particle: return {shape, Color::white(), Color::white()};
    case ArtShape::Beam: return {shape, Color::white(), Hsv(HueIn(h, 0, 360), 0.8f, 1)};
    case ArtShape::Solid: return {shape, Color::white(), Color::white()};
    case ArtShape::Badge: return {shape, Hsv(HueIn(h, 0, 360), 0.6f, 0.85f), Hsv(HueIn(h2, 0, 360), 0.3f, 1)};
  }
  return {};
}

// The third number is the border in pixels. It is above 0 just for button, panel and bar, the
// shapes that At draws from pixel distances.
ArtMetrics DefaultMetrics(ArtShape shape) {
  switch (shape) {
    case ArtShape::Ship:
    case ArtShape::Enemy: return {160, 160, 0};
    case ArtShape::Boss: return {384, 384, 0};
    case ArtShape::Bullet: return {32, 64, 0};
    case ArtShape::Coin:
    case ArtShape::Gem:
    case ArtShape::Star:
    case ArtShape::Video:
    case ArtShape::Pointer:
    case ArtShape::Particle: return {64, 64, 0};
    case ArtShape::Chest: return {128, 128, 0};
    case ArtShape::Button: return {256, 96, 32};
    case ArtShape::Panel: return {256, 256, 48};
    // A border of 15 against a half height of 16 makes the ends almost half circles.
    case ArtShape::Bar: return {128, 32, 15};
    case ArtShape::Background: return {1080, 1920, 0};
    case ArtShape::Beam: return {64, 32, 0};
    case ArtShape::Solid: return {256, 256, 0};
    case ArtShape::Badge: return {128, 128, 0};
  }
  return {};
}

// The frame's width is a share of the border but at least 2 pixels, so a thin border still shows
// one: a panel's 48 gives 10.56, while a bar with border 5 gets 2 instead of 0.9. Shapes without a
// frame get 0.
float FramePixels(ArtShape shape, float border) {
  switch (shape) {
    case ArtShape::Panel: return std::max(2.f, border * 0.22f);
    case ArtShape::Button:
    case ArtShape::Bar: return std::max(2.f, border * 0.18f);
    default: return 0;
  }
}

// The relative luminance used for contrast ratios: channels are made linear before weighting, so a
// grey of 0.5 comes out near 0.21, not 0.5. Black gives 0 and white 1.
float Luminance(Color c) {
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// Returns a copy with each value rounded to a coarse step, so effects that differ by less than a
// step mostly become equal: a fill of 0.3 turns into 19/64.
ArtEffects ArtEffects::Quantized() const {
  ArtEffects q = *this;
  q.grey = Step(Mathf::Clamp01(grey), 32);
  q.white = Step(Mathf::Clamp01(white), 32);
  q.add = {Step(Mathf::Clamp01(add.r), 16), Step(Mathf::Clamp01(add.g), 16), Step(Mathf::Clamp01(add.b), 16), 0};
  q.fill = Step(Mathf::Clamp01(fill), 64);
  q.progress = Step(Mathf::Clamp01(progress), 32);
  // Negative values collapse to -1, the off state. Others are not clamped, so the band may run on
  // past the far corner.
  q.shine = shine < 0 ? -1 : Step(shine, 32);
  return q;
}

Image RasterizeSprite(const ArtStyle& style, int width, int height, int border, const ArtEffects& effects) {
  // At least one pixel each way, which keeps the divisions by w, h and unit below from meeting a
  // zero.
  Image image(std::max(width, 1), std::max(height, 1));
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  const float unit = std::min(w, h) / 2;
  // The star seed is fixed, so backgrounds of equal size share one star pattern and differ in
  // colour.
  Sample sample{style, w / 2 / unit, h / 2 / unit, w / 2, h / 2, static_cast<float>(border), NameHash("stars")};
  constexpr int kSub = 2;  // 2 x 2 samples per pixel smooth the edges
  for (int row = 0; row < image.height; ++row) {
    for (int col = 0; col < image.width; ++col) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          // Samples sit at a quarter and three quarters of the pixel: for column 0 of a 64 wide
          // image, -31.75 and -31.25.
          float px = static_cast<float>(col) + (static_cast<float>(sx) + 0.5f) / kSub - w / 2;
          // Rows count downwards while the shapes have y up, hence the subtraction.
          float py = h / 2 - (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSub);
          Color c = sample.At(px / unit, py / unit, px, py);
          // Weighting by alpha keeps clear samples from darkening an edge. One opaque red sample
          // of four sums to r = 1, a = 1, which the division below turns into full red at alpha
          // 0.25.
          r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
      constexpr float n = kSub * kSub;
      Color c = a > 0 ? Color{r / a, g / a, b / a, a / n} : Color::clear();
      float u = (static_cast<float>(col) + 0.5f) / w, v = 1 - (static_cast<float>(row) + 0.5f) / h;
      // With x passed first, the angle starts at the top and grows clockwise: right is 0.25,
      // bottom 0.5, and left comes out as -0.25, which the next line makes 0.75.
      float sweep = std::atan2(u - 0.5f, v - 0.5f) / (2 * kPi);
      if (sweep < 0) sweep += 1;
      // Effects act once on the smoothed pixel. The noise depends on the position alone, so as
      // progress grows, pixels already shown stay and new ones join them.
      image.SetColor(col, row, ApplyEffects(c, effects, u, v, sweep, Hash01(col, row, 7u)));
    }
  }
  return image;
}

}  // namespace engine
