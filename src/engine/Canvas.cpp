/*
 * Draws sprites, text, shapes and off-screen targets on an SDL renderer, with positions given in
 * scene units. BeginFrame sets the scale and transform and binds Assets to them, so it comes
 * before any drawing; each draw then maps its coordinates through tf_ and sets its own blend
 * state, since SDL keeps that state on the texture or renderer. PushTarget swaps in another
 * transform and PopTarget restores the former one, so the same calls work on and off screen. Text
 * is broken into lines, and each line becomes a cached white texture that is tinted when drawn.
 */
#include "engine/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/Logger.h"
#include "engine/Utf8.h"

namespace zel {

namespace {
constexpr size_t kTextCacheLimit = 400;
Uint8 ToByte(double a) {
  return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255.0));
}
}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, Assets& assets, Logger& log)
    : renderer_(renderer), assets_(assets), log_(log) {}

// The cached text textures belong to the canvas, and the renderer must still be alive when they
// are destroyed. The renderer itself is not freed here.
Canvas::~Canvas() {
  for (auto& [k, c] : text_cache_)
    if (c.texture) SDL_DestroyTexture(c.texture);
}

void Canvas::BeginFrame(const View& view, Color clear) {
  view_ = view;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Width alone sets the scale, for both axes: 1280 output pixels over a view 640 units wide gives
  // 2 pixels a unit.
  scale_ = view.w > 0 ? ow / view.w : 1;
  tf_ = Transform{view.x, view.y, scale_};
  assets_.BindRenderer(renderer_, scale_);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
}

void Canvas::EndFrame() {
  // A clip left set by the last drawing would otherwise carry over and cut the next frame.
  ClearClip();
}

// These settings stay on the texture, which is shared by every draw of the same sprite or text
// line, so each draw has to set them again. The two alphas multiply: alpha 0.5 with tint.a 128
// gives 64.
void Canvas::ApplyBlend(SDL_Texture* tex, Color tint, double alpha) {
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(tex, ToByte(alpha * tint.a / 255.0));
  SDL_SetTextureBlendMode(tex, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

void Canvas::DrawSprite(const std::string& name, int frame, double x, double y, double xscale,
                        double yscale, double angle, Color tint, double alpha) {
  if (alpha <= 0) return;
  const SpriteInfo* info = assets_.Sprite(name);
  if (!info) return;
  SDL_Texture* tex = assets_.Texture(name, frame);
  if (!tex) return;
  ApplyBlend(tex, tint, alpha);
  // Has to follow ApplyBlend, which would set the mode back to blending. Any fade, tint alpha or
  // additive drawing still needs the blend.
  if (info->opaque && !additive_ && alpha >= 1 && tint.a == 255)
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  // Sizes use the absolute scale and the sign becomes a flip below. With width 64, origin 32,
  // xscale 2 and 1.5 pixels a unit, the sprite is 192 pixels wide and starts 96 pixels left of x.
  double w = info->width * std::abs(xscale) * tf_.scale;
  double h = info->height * std::abs(yscale) * tf_.scale;
  double ox = info->origin_x * std::abs(xscale) * tf_.scale;
  double oy = info->origin_y * std::abs(yscale) * tf_.scale;
  SDL_FRect dst{static_cast<float>(Px(x) - ox), static_cast<float>(Py(y) - oy),
                static_cast<float>(w), static_cast<float>(h)};
  SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  int flip = SDL_FLIP_NONE;
  if (xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (yscale < 0) flip |= SDL_FLIP_VERTICAL;
  // Scene angles are counterclockwise; SDL turns clockwise.
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

// Here x and y place the part's top-left corner and the sprite's origin plays no role. The part
// itself is given in the sprite's scene units.
void Canvas::DrawSpritePart(const std::string& name, int frame, double left, double top, double w,
                            double h, double x, double y, double xscale, double yscale, Color tint,
                            double alpha) {
  if (alpha <= 0 || w <= 0 || h <= 0) return;
  const SpriteInfo* info = assets_.Sprite(name);
  if (!info) return;
  SDL_Texture* tex = assets_.Texture(name, frame);
  if (!tex) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  // Taken from the real texture size, since rasterising rounds to whole pixels. A sprite 100 wide
  // with a 150-pixel texture has sx 1.5, so left 20 and w 10 read 15 pixels from pixel 30.
  double sx = tw / info->width, sy = th / info->height;
  SDL_Rect src{static_cast<int>(left * sx), static_cast<int>(top * sy),
               std::max(1, static_cast<int>(w * sx)), std::max(1, static_cast<int>(h * sy))};
  SDL_FRect dst{static_cast<float>(Px(x)), static_cast<float>(Py(y)),
                static_cast<float>(w * xscale * tf_.scale),
                static_cast<float>(h * yscale * tf_.scale)};
  ApplyBlend(tex, tint, alpha);
  SDL_RenderCopyF(renderer_, tex, &src, &dst);
}

// Returns one line of text as a texture that the cache owns; a later call may evict it, so draw it
// before asking for another. w and h are set only when a texture is returned.
SDL_Texture* Canvas::LineTexture(const std::string& font, const std::string& text, int pixel_size,
                                 int& w, int& h) {
  // Colour is left out because the texture is white and tinted when drawn, so one entry serves
  // every colour. Pixel size is in, so a change of scale makes new entries.
  std::string key = font + '\x1f' + std::to_string(pixel_size) + '\x1f' + text;
  auto it = text_cache_.find(key);
  if (it != text_cache_.end()) {
    // Moves the entry to the front as most recently used. Splicing keeps list iterators valid, so
    // the stored one needs no update.
    text_lru_.splice(text_lru_.begin(), text_lru_, it->second.lru);
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  TTF_Font* face = assets_.Face(font, pixel_size, text);
  if (!face) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (!tex) return nullptr;
  // Evicts the line unused for longest before adding, so the cache stays within its limit. The
  // list and the map must lose the same key together.
  if (text_cache_.size() >= kTextCacheLimit) {
    auto& oldest = text_lru_.back();
    auto old = text_cache_.find(oldest);
    if (old != text_cache_.end()) {
      SDL_DestroyTexture(old->second.texture);
      text_cache_.erase(old);
    }
    text_lru_.pop_back();
  }
  // Goes into the list first, because the map entry stores an iterator to this node.
  text_lru_.push_front(key);
  text_cache_[key] = CachedText{tex, w, h, text_lru_.begin()};
  return tex;
}

// '#' ends a line, so "a#b" gives two lines, "a#" gives "a" and an empty one, and empty text gives
// one empty line. Widths are measured at the font's own size, so the style's scale does not change
// where lines break.
std::vector<std::string> Canvas::LayoutLines(const TextStyle& style, std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  auto flush_paragraph = [&](const std::string& para) {
    if (style.wrap_width <= 0) {
      lines.push_back(para);
      return;
    }
    std::string line;
    size_t i = 0;
    // Runs once more at i == size, so an empty paragraph or a trailing space still yields its
    // empty last word.
    while (i <= para.size()) {
      size_t sp = para.find(' ', i);
      if (sp == std::string::npos) sp = para.size();
      std::string word = para.substr(i, sp - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      // Greedy wrapping: at wrap width 100, if "aa bb" measures 90 and "aa bb cc" 140, the lines
      // are "aa bb" and "cc". A single word that is too wide keeps a line to itself and is not
      // split.
      if (!line.empty() && assets_.TextWidth(style.font, candidate) > style.wrap_width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      i = sp + 1;
    }
    lines.push_back(line);
  };
  for (char c : text) {
    if (c == '#') {
      flush_paragraph(current);
      current.clear();
    } else {
      current += c;
    }
  }
  flush_paragraph(current);
  return lines;
}

// Gives the size before xscale and yscale are applied. Empty text still measures one line high,
// although DrawText draws nothing for it.
void Canvas::MeasureText(const TextStyle& style, std::string_view text, double& w, double& h) {
  auto lines = LayoutLines(style, text);
  double lh = style.line_spacing > 0 ? style.line_spacing : assets_.LineHeight(style.font);
  w = 0;
  for (const auto& l : lines) w = std::max(w, assets_.TextWidth(style.font, l));
  h = lh * static_cast<double>(lines.size());
}

void Canvas::DrawText(const TextStyle& style, std::string_view text, double x, double y) {
  if (style.alpha <= 0 || text.empty()) return;
  const FontInfo* info = assets_.Font(style.font);
  if (!info) {
    assets_.LogMissingOnce("font " + style.font);
    return;
  }
  auto lines = LayoutLines(style, text);
  double lh = style.line_spacing > 0 ? style.line_spacing : assets_.LineHeight(style.font);
  double block_h = lh * static_cast<double>(lines.size());
  double sy = std::abs(style.yscale), sx = std::abs(style.xscale);
  // Offset of the block's top from y, before scaling. Three lines of 40 make 120, so Middle starts
  // at -60 and the lines sit at -60, -20 and 20.
  double top = style.valign == VAlign::Top      ? 0
               : style.valign == VAlign::Middle ? -block_h / 2
                                                : -block_h;
  // Render glyphs at the size they appear on screen, so scaled text stays crisp.
  int px = std::max(1, static_cast<int>(std::lround(info->size * tf_.scale * sy)));
  // Comes down to size / px, which undoes the rounding of px. Size 30 at scale 1.25 is 37.5 and
  // opens at 38, so 76 texture pixels count as 60 units and draw 75 pixels wide.
  double units_per_px = 1.0 / (tf_.scale * sy) * (info->size * tf_.scale * sy / px);
  double rad = style.angle * M_PI / 180.0;
  double cs = std::cos(rad), sn = std::sin(rad);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Nothing to render, but the line keeps its height because ly is worked out from i.
    if (lines[i].empty()) continue;
    int tw = 0, th = 0;
    SDL_Texture* tex = LineTexture(style.font, lines[i], px, tw, th);
    if (!tex) continue;
    double line_w = tw * units_per_px;  // unscaled scene units
    double left = style.halign == HAlign::Left     ? 0
                  : style.halign == HAlign::Center ? -line_w / 2
                                                   : -line_w;
    double ly = top + lh * static_cast<double>(i);
    // Offset of this line's top-left from (x, y), scaled and turned with the text.
    double dx = left * sx, dy = ly * sy;
    // With y growing downwards this turns counterclockwise: at 90 degrees an offset of (10, 0)
    // becomes (0, -10), straight up.
    double rx = dx * cs + dy * sn, ry = -dx * sn + dy * cs;
    // The glyphs were already rendered for yscale, so only a differing xscale stretches the
    // texture.
    double w = line_w * sx * tf_.scale, h = th * units_per_px * sy * tf_.scale;
    SDL_FRect dst{static_cast<float>(Px(x + rx)), static_cast<float>(Py(y + ry)),
                  static_cast<float>(w), static_cast<float>(h)};
    // The offset above is already turned, so each line rotates about its own top-left corner.
    // Another pivot would turn the position twice.
    SDL_FPoint pivot{0, 0};
    ApplyBlend(tex, style.color, style.alpha);
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -style.angle, &pivot, SDL_FLIP_NONE);
  }
}

// The corners may come in either order; min and abs put the rectangle right.
void Canvas::FillRect(double x1, double y1, double x2, double y2, Color c, double alpha) {
  if (alpha <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, ToByte(alpha * c.a / 255.0));
  SDL_FRect r{static_cast<float>(Px(std::min(x1, x2))), static_cast<float>(Py(std::min(y1, y2))),
              static_cast<float>(std::abs(x2 - x1) * tf_.scale),
              static_cast<float>(std::abs(y2 - y1) * tf_.scale)};
  SDL_RenderFillRectF(renderer_, &r);
}

// The border lies inside the rectangle. The side strips stop short of the top and bottom ones, so
// translucent corners are not painted twice: from (0, 0) to (100, 50) at width 2, the sides run
// from y 2 to 48.
void Canvas::OutlineRect(double x1, double y1, double x2, double y2, double width, Color c,
                         double alpha) {
  FillRect(x1, y1, x2, y1 + width, c, alpha);
  FillRect(x1, y2 - width, x2, y2, c, alpha);
  FillRect(x1, y1 + width, x1 + width, y2 - width, c, alpha);
  FillRect(x2 - width, y1 + width, x2, y2 - width, c, alpha);
}

void Canvas::FillCircle(double cx, double cy, double r, Color c, double alpha) {
  if (alpha <= 0 || r <= 0) return;
  // Follows the radius in pixels: 5 gives 12 segments, 50 gives 50 and 500 gives 96.
  int segments = std::clamp(static_cast<int>(r * tf_.scale), 12, 96);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  SDL_Color col{c.r, c.g, c.b, ToByte(alpha * c.a / 255.0)};
  v.push_back(SDL_Vertex{{static_cast<float>(Px(cx)), static_cast<float>(Py(cy))}, col, {0, 0}});
  // Runs to segments inclusive, so the last rim point repeats the first and closes the circle.
  for (int i = 0; i <= segments; ++i) {
    double a = 2 * M_PI * i / segments;
    v.push_back(SDL_Vertex{{static_cast<float>(Px(cx + r * std::cos(a))),
                            static_cast<float>(Py(cy + r * std::sin(a)))},
                           col,
                           {0, 0}});
    if (i > 0) {
      // Vertex 0 is the centre, so rim point i is vertex i + 1 and each triangle joins the centre
      // to the last two rim points.
      idx.push_back(0);
      idx.push_back(i);
      idx.push_back(i + 1);
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void Canvas::DrawLine(double x1, double y1, double x2, double y2, double width, Color c,
                      double alpha) {
  if (alpha <= 0) return;
  double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len <= 0) return;
  // Half the width, at right angles to the line. From (0, 0) to (10, 0) at width 4 this is (0, 2),
  // so the quad spans y -2 to 2 and its ends are cut square.
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  SDL_Color col{c.r, c.g, c.b, ToByte(alpha * c.a / 255.0)};
  auto vert = [&](double x, double y) {
    return SDL_Vertex{{static_cast<float>(Px(x)), static_cast<float>(Py(y))}, col, {0, 0}};
  };
  SDL_Vertex v[4] = {vert(x1 + nx, y1 + ny), vert(x2 + nx, y2 + ny), vert(x2 - nx, y2 - ny),
                     vert(x1 - nx, y1 - ny)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(renderer_, additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void Canvas::SetClip(double x, double y, double w, double h) {
  // SDL clips to whole pixels, so the corner rounds down and the size rounds up. A new clip
  // replaces the last one; they do not nest.
  SDL_Rect r{static_cast<int>(std::floor(Px(x))), static_cast<int>(std::floor(Py(y))),
             static_cast<int>(std::ceil(w * tf_.scale)),
             static_cast<int>(std::ceil(h * tf_.scale))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Canvas::ClearClip() {
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// The caller owns the result and hands it back to DestroyTarget. On failure the texture is null,
// and the calls that take a target then do nothing.
RenderTarget Canvas::CreateTarget(int width, int height) {
  RenderTarget t;
  t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
  if (!t.texture) {
    log_.Warn(std::string("render target not made: ") + SDL_GetError());
    return t;
  }
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  t.width = width;
  t.height = height;
  return t;
}

void Canvas::DestroyTarget(RenderTarget& target) {
  if (target.texture) SDL_DestroyTexture(target.texture);
  // Clears the caller's handle, so destroying it a second time does nothing.
  target = RenderTarget{};
}

// Saves the transform with the current SDL target, so pushes can nest. The target is cleared to
// transparent, which drops what it held, and its top-left becomes scene point (0, 0). A target
// without a texture is not pushed, so call PopTarget only for one that was made.
void Canvas::PushTarget(const RenderTarget& target, double scale) {
  if (!target.texture) return;
  target_stack_.emplace_back(tf_, SDL_GetRenderTarget(renderer_));
  SDL_SetRenderTarget(renderer_, target.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  tf_ = Transform{0, 0, scale};
}

void Canvas::PopTarget() {
  if (target_stack_.empty()) return;
  auto [tf, prev] = target_stack_.back();
  target_stack_.pop_back();
  SDL_SetRenderTarget(renderer_, prev);
  tf_ = tf;
}

void Canvas::DrawTarget(const RenderTarget& target, double x, double y, double w, double h,
                        double alpha) {
  if (!target.texture) return;
  ApplyBlend(target.texture, Color::White(), alpha);
  SDL_FRect dst{static_cast<float>(Px(x)), static_cast<float>(Py(y)),
                static_cast<float>(w * tf_.scale), static_cast<float>(h * tf_.scale)};
  SDL_RenderCopyF(renderer_, target.texture, nullptr, &dst);
}

// Draws a sector of the round picture in the target as a triangle fan, turned by angle. Degrees
// run counterclockwise from the right, and from_deg to to_deg is the sector on screen, whatever
// the turn.
void Canvas::DrawTargetDisc(const RenderTarget& target, double cx, double cy, double radius,
                            double angle, double from_deg, double to_deg, double alpha) {
  if (!target.texture || radius <= 0 || to_deg <= from_deg) return;
  ApplyBlend(target.texture, Color::White(), alpha);
  // Inside the disc the picture is solid: copying without blending is much cheaper.
  if (alpha >= 1 && !additive_) SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_NONE);

  // The fan is cut to the visible rectangle, so no pixel off screen is ever visited: the
  // software renderer pays for every pixel a triangle spans.
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const double left = tf_.ox, top = tf_.oy;
  const double right = tf_.ox + out_w / tf_.scale, bottom = tf_.oy + out_h / tf_.scale;
  // Distance from the centre to the rim or to the first screen edge along phi. With the centre 100
  // units from the right edge and radius 300, phi 0 gives 100. The 1e-12 tests avoid dividing by
  // zero when a ray runs parallel to an edge.
  auto reach = [&](double phi) {
    const double dx = std::cos(phi), dy = -std::sin(phi);
    double t = radius;
    if (dx > 1e-12) t = std::min(t, (right - cx) / dx);
    if (dx < -1e-12) t = std::min(t, (left - cx) / dx);
    if (dy > 1e-12) t = std::min(t, (bottom - cy) / dy);
    if (dy < -1e-12) t = std::min(t, (top - cy) / dy);
    return std::max(t, 0.0);
  };
  std::vector<double> angles;
  constexpr double kStepDeg = 3;
  // At most 3 degrees a step: a quarter turn gives 30 steps and 31 angles.
  const int steps = std::max(1, static_cast<int>(std::ceil((to_deg - from_deg) / kStepDeg)));
  for (int i = 0; i <= steps; ++i) angles.push_back(from_deg + (to_deg - from_deg) * i / steps);
  // The rectangle's corners inside the disc are vertices of the visible outline.
  for (auto [px, py] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
    // y is negated because it grows downwards on screen. The result lies within -180 to 180, so it
    // is lifted into the sector's range: for 300 to 420, a corner at 45 becomes 405 and is kept.
    double deg = std::atan2(-(py - cy), px - cx) * 180.0 / M_PI;
    while (deg < from_deg) deg += 360;
    if (deg <= to_deg && std::hypot(px - cx, py - cy) < radius) angles.push_back(deg);
  }
  // Corners were added after the even steps, and the fan joins neighbouring entries, so the angles
  // have to be in order.
  std::sort(angles.begin(), angles.end());

  SDL_Color white{255, 255, 255, 255};
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.push_back(
      SDL_Vertex{{static_cast<float>(Px(cx)), static_cast<float>(Py(cy))}, white, {0.5f, 0.5f}});
  for (double deg : angles) {
    const double phi = deg * M_PI / 180.0;
    const double d = reach(phi);
    const double tex = phi - angle * M_PI / 180.0;  // the same point on the unturned disc
    // Texture coordinates shrink with the cut, so the picture is cropped and not squeezed: at the
    // full radius k is 0.5, the picture's edge, and at a third of it about 0.167.
    const double k = 0.5 * d / radius;
    v.push_back(SDL_Vertex{{static_cast<float>(Px(cx + d * std::cos(phi))),
                            static_cast<float>(Py(cy - d * std::sin(phi)))},
                           white,
                           {static_cast<float>(0.5 + k * std::cos(tex)),
                            static_cast<float>(0.5 - k * std::sin(tex))}});
    const int n = static_cast<int>(v.size()) - 1;
    // The first outline point has no neighbour yet, so triangles start with the second.
    if (n >= 2) {
      idx.push_back(0);
      idx.push_back(n - 1);
      idx.push_back(n);
    }
  }
  SDL_RenderGeometry(renderer_, target.texture, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

// Reads back what the renderer holds at the moment of the call, so use it after drawing and before
// the frame is presented.
bool Canvas::SavePng(const std::filesystem::path& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                 s->pitch) == 0 &&
            IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) log_.Warn("could not save " + file.string());
  return ok;
}

}  // namespace zel
