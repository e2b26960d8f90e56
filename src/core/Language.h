#pragma once
#include <string>
#include <string_view>

namespace zel {

class Game;

// Picks LanguageCode from the device (always "pl" on the desktop build).
void SetLanguageCode(Game& game);
// The language a device language maps to.
std::string LanguageForDeviceLanguage(std::string_view device_language);
// Interface text by id in the current language; "" when there is none.
std::string GetString(Game& game, std::string_view string_id);
// The scale at which `text` fits `max_width` on one line, never above 1 or max_scale.
double BestFitSingleLine(Game& game, std::string_view text, const std::string& font,
                         double max_width, double scale, double max_scale);
double BestFitSingleLine(Game& game, double number, const std::string& font, double max_width,
                         double scale, double max_scale);
// Upper case for the Polish, Russian, Portuguese and Croatian alphabets.
std::string StringUpperPolishCharacters(std::string_view text);
std::string StringUpperPolishCharacters(double number);
// The heavy display font at 90 px in the variant for the current language.
std::string get_fnt_Lato_Heavy_90px(Game& game);
// name + "_" + LanguageCode.
std::string GetLocalizedWheelPieceSprite(Game& game, std::string_view name);
// A number as the game writes it in texts: whole numbers without a fraction.
std::string NumberToText(double number);

}  // namespace zel
