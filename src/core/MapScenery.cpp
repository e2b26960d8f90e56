#include "core/MapScenery.h"

#include <cmath>

#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "engine/SceneLayout.h"

namespace zel {

void Cloud::OnCreate() {
  if (sprite.empty()) sprite = "spr_cloud_1";
  depth = MapDepth::Clouds;
  initial_y = y;
  m = -(0.17 + game().random.Real(0, 0.04));
}

void Cloud::OnStep() {
  y = initial_y + scene().view().y * m;
}

void World_1_Clouds::OnCreate() {
  sprite = "spr_map_top_clouds";
  depth = MapDepth::MapEnds;
  text = GetString(game(), "next_level_text");
  text_scale = BestFitSingleLine(game(), text, kFontTitle, 680, 1, 0.73);
}

void World_1_Clouds::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  // The sky goes on above the map's top, where the view may rest beyond the scene.
  canvas.FillRect(v.x, y - 5000 * yscale, v.x + v.w, y, Color::Rgb(243, 248, 241));
  canvas.DrawSprite(sprite, 0, x, y, xscale, yscale);
  TextStyle style;
  style.font = kFontTitle;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.color = Color::Rgb(46, 74, 122);
  style.xscale = style.yscale = text_scale;
  canvas.DrawText(style, text, v.x + v.w / 2, y + 170);
}

void World_1_Moutains::OnCreate() {
  sprite = "spr_map_mountains";
  depth = MapDepth::MapEnds;
}

void World_1_Moutains::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  const SpriteInfo* info = game().assets.Sprite(sprite);
  double bottom = y + (info ? (info->height - info->origin_y) * yscale : 0);
  // The ground goes on below the map's end, where the view may rest beyond the scene. It
  // reaches 5000 units below the art, so a map taller than that is never painted over.
  canvas.FillRect(x, bottom - 1, v.x + v.w, bottom + 5000 * yscale, Color::Rgb(76, 129, 132));
  canvas.DrawSprite(sprite, 0, x, y, xscale, yscale);
}

void WorldBackground::OnCreate() {
  sprite = "spr_world_bg_" + std::to_string(world_);
  depth = MapDepth::Ground;
}

void WorldBackground::OnDraw(Canvas& canvas) {
  const SpriteInfo* info = game().assets.Sprite(sprite);
  if (!info || info->height <= 0) return;
  const View& v = scene().view();
  // Only the tiles that meet the view are drawn.
  int first = static_cast<int>(std::floor(v.y / info->height));
  int last = static_cast<int>(std::floor((v.y + v.h) / info->height));
  for (int i = first; i <= last; ++i)
    canvas.DrawSprite(sprite, 0, info->origin_x, i * info->height + info->origin_y);
}

void RegisterSceneryKinds(LayoutKinds& kinds) {
  kinds.Register("Cloud", [](const SceneLayout::Placed& p) {
    auto c = std::make_unique<Cloud>();
    if (p.props.contains("sprite") && p.props["sprite"].is_string())
      c->sprite = p.props["sprite"].get<std::string>();
    return c;
  });
  kinds.Register("World_1_Clouds",
                 [](const SceneLayout::Placed&) { return std::make_unique<World_1_Clouds>(); });
  kinds.Register("World_1_Moutains",
                 [](const SceneLayout::Placed&) { return std::make_unique<World_1_Moutains>(); });
}

}  // namespace zel
