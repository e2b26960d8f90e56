#include "core/MapScenery.h"

#include <cmath>

#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "engine/SceneLayout.h"

namespace zel {

void Cloud::OnCreate() {
  if (sprite.empty()) sprite = kDefaultSprite;
  depth = MapDepth::Clouds;
  initial_y = y;
  m = -(0.17 + game().random.Real(0, 0.04));
}

void Cloud::OnStep() {
  y = initial_y + scene().view().y * m;
}

void World_1_Clouds::OnCreate() {
  sprite = kSprite;
  depth = MapDepth::MapEnds;
  text = GetString(game(), "next_level_text");
  text_scale = BestFitSingleLine(game(), text, kFontTitle, 680, 1, 0.73);
}

void World_1_Clouds::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  // The sky goes on above the map's top, where the view may rest beyond the scene.
  canvas.FillRect(v.x, y - 5000 * yscale, v.x + v.w, y, Color::Rgb(243, 248, 241));
  canvas.DrawSprite(sprite, 0, x, y, xscale, yscale);
  TextStyle style = TextStyle::Centred(kFontTitle);
  style.color = Color::Rgb(46, 74, 122);
  style.xscale = style.yscale = text_scale;
  canvas.DrawText(style, text, v.x + v.w / 2, y + 170);
}

void World_1_Moutains::OnCreate() {
  sprite = kSprite;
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

std::string WorldBackground::SpriteOf(int world) {
  return "spr_world_bg_" + std::to_string(world);
}

void WorldBackground::OnCreate() {
  sprite = SpriteOf(world_);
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

namespace {
// The art a layout gives a cloud, or none.
std::string CloudSprite(const SceneLayout::Placed& p) {
  if (p.props.contains("sprite") && p.props["sprite"].is_string())
    return p.props["sprite"].get<std::string>();
  return "";
}
}  // namespace

void RegisterSceneryKinds(LayoutKinds& kinds) {
  kinds.Register("Cloud", [](const SceneLayout::Placed& p) {
    auto c = std::make_unique<Cloud>();
    c->sprite = CloudSprite(p);
    return c;
  });
  kinds.Register("World_1_Clouds",
                 [](const SceneLayout::Placed&) { return std::make_unique<World_1_Clouds>(); });
  kinds.Register("World_1_Moutains",
                 [](const SceneLayout::Placed&) { return std::make_unique<World_1_Moutains>(); });
}

std::vector<std::string> MapSceneryArt(Game& game, int world) {
  std::vector<std::string> art{WorldBackground::SpriteOf(world), World_1_Clouds::kSprite,
                               World_1_Moutains::kSprite};
  if (const SceneLayout* layout = game.WorldLayout(world)) {
    for (const SceneLayout::Placed& p : layout->objects) {
      if (p.kind != "Cloud") continue;
      const std::string sprite = CloudSprite(p);
      art.push_back(sprite.empty() ? Cloud::kDefaultSprite : sprite);
    }
  }
  return art;
}

}  // namespace zel
