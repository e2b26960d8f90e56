#pragma once
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/View.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zel {

class Assets;
class Logger;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string font;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  Color color = Color::White();
  double alpha = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;
  double wrap_width = -1;    // scene units at scale 1; -1 = no wrapping
  double line_spacing = -1;  // -1 = the font's own line height

  // A text centred on its point both ways, at one scale.
  static TextStyle Centred(std::string font_name, double scale = 1) {
    TextStyle style;
    style.font = std::move(font_name);
    style.halign = HAlign::Center;
    style.valign = VAlign::Middle;
    style.xscale = style.yscale = scale;
    return style;
  }
};

// An off-screen surface to draw into (portrait discs and the like).
struct RenderTarget {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
};

// Drawing in scene units over an SDL renderer: a window on the desktop, a software
// surface in tests. Every call is a no-op for a missing asset.
class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, Assets& assets, Logger& log);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  void BeginFrame(const View& view, Color clear);
  void EndFrame();
  const View& view() const { return view_; }
  double scale() const { return scale_; }

  void DrawSprite(const std::string& name, int frame, double x, double y, double xscale = 1,
                  double yscale = 1, double angle = 0, Color tint = Color::White(),
                  double alpha = 1);
  // A part of a sprite frame: (left, top, w, h) in the sprite's own units.
  void DrawSpritePart(const std::string& name, int frame, double left, double top, double w,
                      double h, double x, double y, double xscale = 1, double yscale = 1,
                      Color tint = Color::White(), double alpha = 1);
  // "#" in the text is a line break.
  void DrawText(const TextStyle& style, std::string_view text, double x, double y);
  // Size of a text block in scene units (with wrapping and "#" breaks) before style scale.
  void MeasureText(const TextStyle& style, std::string_view text, double& w, double& h);

  void FillRect(double x1, double y1, double x2, double y2, Color color, double alpha = 1);
  void OutlineRect(double x1, double y1, double x2, double y2, double width, Color color,
                   double alpha = 1);
  void FillCircle(double cx, double cy, double r, Color color, double alpha = 1);
  void DrawLine(double x1, double y1, double x2, double y2, double width, Color color,
                double alpha = 1);

  // Additive blending for every following draw until switched off.
  void SetAdditive(bool on) { additive_ = on; }
  // Clip to a rectangle in scene units; ClearClip lifts it.
  void SetClip(double x, double y, double w, double h);
  void ClearClip();

  RenderTarget CreateTarget(int width, int height);
  void DestroyTarget(RenderTarget& target);
  // Draws into the target; scene units map 1:1 to its pixels times `scale`.
  void PushTarget(const RenderTarget& target, double scale = 1);
  void PopTarget();
  // Draws a target's texture (pixels) at a scene position, top-left at (x, y).
  void DrawTarget(const RenderTarget& target, double x, double y, double w, double h,
                  double alpha = 1);

  // Draws a disc held in a square target (its centre at the texture's centre, `radius`
  // scene units to its edge) turned by `angle` degrees counterclockwise around (cx, cy),
  // only between the screen angles from_deg and to_deg. Textured triangles cost only the
  // pixels they cover, where a rotated copy of a large picture costs far more.
  void DrawTargetDisc(const RenderTarget& target, double cx, double cy, double radius, double angle,
                      double from_deg = 0, double to_deg = 360, double alpha = 1);

  bool SavePng(const std::filesystem::path& file);

 private:
  struct Transform {
    double ox = 0, oy = 0, scale = 1;
  };
  double Px(double x) const { return (x - tf_.ox) * tf_.scale; }
  double Py(double y) const { return (y - tf_.oy) * tf_.scale; }
  SDL_Texture* LineTexture(const std::string& font, const std::string& text, int pixel_size, int& w,
                           int& h);
  std::vector<std::string> LayoutLines(const TextStyle& style, std::string_view text);
  void ApplyBlend(SDL_Texture* tex, Color tint, double alpha);

  SDL_Renderer* renderer_;
  Assets& assets_;
  Logger& log_;
  View view_;
  double scale_ = 1;
  Transform tf_;
  std::vector<std::pair<Transform, SDL_Texture*>> target_stack_;
  bool additive_ = false;
  struct CachedText {
    SDL_Texture* texture;
    int w, h;
    std::list<std::string>::iterator lru;
  };
  std::map<std::string, CachedText> text_cache_;
  std::list<std::string> text_lru_;
};

}  // namespace zel
