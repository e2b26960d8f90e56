#pragma once
#include <string>

namespace zel {

class Game;

// The game's fonts by name. The heavy display font has one variant per language.
inline constexpr const char* kFontTitle = "fnt_Lato_Bold_70";
inline constexpr const char* kFontText = "fnt_Lato_Bold_48";
inline constexpr const char* kFontSmall = "fnt_Lato_Regular_36";

void RegisterFonts(Game& game);

}  // namespace zel
