#include "core/Fonts.h"

#include "core/Game.h"

namespace zel {

void RegisterFonts(Game& game) {
  auto dir = game.config.assets_dir / "fonts";
  auto heavy = dir / "Lato-Heavy.ttf", bold = dir / "Lato-Bold.ttf",
       regular = dir / "Lato-Regular.ttf";
  auto fb_bold = dir / "DejaVuSans-Bold.ttf", fb = dir / "DejaVuSans.ttf";
  // Lato covers all four alphabets but the one-character Croatian digraphs; those texts
  // fall back to DejaVu Sans.
  for (const char* lang : {"pl", "pt", "hr", "ru"})
    game.assets.RegisterFont(std::string("fnt_Lato_Heavy_90px_") + lang, {heavy, fb_bold, 90});
  game.assets.RegisterFont(kFontTitle, {bold, fb_bold, 70});
  game.assets.RegisterFont(kFontText, {bold, fb_bold, 48});
  game.assets.RegisterFont(kFontSmall, {regular, fb, 36});
}

}  // namespace zel
