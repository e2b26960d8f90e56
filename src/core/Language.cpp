/*
 * Chooses the language the game plays in and supplies what depends on it: interface texts, font
 * and sprite names, and upper case for the supported alphabets. SetLanguageCode stores the code in
 * the globals and the lookups read it on each call, so until it runs they answer for the default
 * language. Numbers are turned into text first and then take the same path as strings.
 */
#include "core/Language.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "core/Game.h"
#include "core/Globals.h"
#include "engine/Utf8.h"

namespace zel {

// Codes are compared whole: "bs" gives "hr", "kk" gives "ru", and "en" or an empty string ends at
// "pl".
std::string LanguageForDeviceLanguage(std::string_view lang) {
  if (lang == "pl" || lang == "ru" || lang == "hr" || lang == "pt") return std::string(lang);
  if (lang == "sr" || lang == "bs") return "hr";
  static constexpr std::array<std::string_view, 7> kRussianSpeaking = {"uk", "be", "kk", "ky",
                                                                       "uz", "tg", "tk"};
  for (auto l : kRussianSpeaking)
    if (l == lang) return "ru";
  return "pl";
}

// InitGlobals compares this code with the one in the saved preferences and wipes the saved data
// when they differ, so changing the mapping resets the players it affects.
void SetLanguageCode(Game& game) {
  if (game.device().IsDesktopBuild()) {
    game.globals.LanguageCode = "pl";
    return;
  }
  game.globals.LanguageCode = LanguageForDeviceLanguage(game.device().Language());
}

// A missing language file and a missing id both give "", so a caller can't tell them apart.
std::string GetString(Game& game, std::string_view string_id) {
  const IniFile* ini = game.data_ini.Get("Languages/strings_" + game.globals.LanguageCode + ".ini");
  if (!ini) return "";
  return ini->ReadString(string_id, "text", "");
}

std::string NumberToText(double number) {
  return IniFile::FormatReal(number);
}

double BestFitSingleLine(Game& game, std::string_view text, const std::string& font,
                         double max_width, double scale, double max_scale) {
  double w = game.assets.TextWidth(font, std::string(text)) * scale;
  double result = 1;
  if (w > max_width && w > 0) result = max_width / w;
  if (result > max_scale) result = max_scale;
  return result;
}

double BestFitSingleLine(Game& game, double number, const std::string& font, double max_width,
                         double scale, double max_scale) {
  return BestFitSingleLine(game, NumberToText(number), font, max_width, scale, max_scale);
}

namespace {
// Built on the first call and shared afterwards. ASCII letters are left out because the caller
// handles them itself.
const std::unordered_map<char32_t, char32_t>& UpperTable() {
  static const std::unordered_map<char32_t, char32_t> table = [] {
    std::unordered_map<char32_t, char32_t> t;
    // Polish
    for (auto [lo, up] : std::initializer_list<std::pair<char32_t, char32_t>>{{0x105, 0x104},
                                                                              {0x107, 0x106},
                                                                              {0x119, 0x118},
                                                                              {0x142, 0x141},
                                                                              {0x144, 0x143},
                                                                              {0xF3, 0xD3},
                                                                              {0x15B, 0x15A},
                                                                              {0x17A, 0x179},
                                                                              {0x17C, 0x17B}})
      t[lo] = up;
    // Russian: а..я and ё
    for (char32_t c = 0x430; c <= 0x44F; ++c) t[c] = c - 0x20;
    // This letter lies outside the contiguous block above and its capital is 0x50 lower, not 0x20.
    t[0x451] = 0x401;
    // Portuguese
    for (char32_t c : {0xE0, 0xE1, 0xE2, 0xE3, 0xE7, 0xE9, 0xEA, 0xED, 0xF4, 0xF5, 0xFA, 0xFC})
      t[c] = c - 0x20;
    // Croatian; the one-character digraphs become their title-case forms, which is what the
    // alphabet and the keyboards hold.
    for (auto [lo, up] : std::initializer_list<std::pair<char32_t, char32_t>>{{0x10D, 0x10C},
                                                                              {0x111, 0x110},
                                                                              {0x161, 0x160},
                                                                              {0x17E, 0x17D},
                                                                              {0x1C6, 0x1C5},
                                                                              {0x1C9, 0x1C8},
                                                                              {0x1CC, 0x1CB}})
      t[lo] = up;
    return t;
  }();
  return table;
}
}  // namespace

// Works on code points, since the accented and Cyrillic letters take two bytes in UTF-8.
// Characters without an entry, such as digits or existing capitals, pass through unchanged.
std::string StringUpperPolishCharacters(std::string_view text) {
  const auto& table = UpperTable();
  std::string out;
  // Each pair in the table takes two bytes on both sides, so valid text keeps its length.
  out.reserve(text.size());
  for (char32_t c : DecodeUtf8(text)) {
    if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 32);
      continue;
    }
    auto it = table.find(c);
    out += EncodeUtf8(it == table.end() ? c : it->second);
  }
  return out;
}

std::string StringUpperPolishCharacters(double number) {
  return StringUpperPolishCharacters(NumberToText(number));
}

// RegisterFonts registers this name for each of the four language codes; a new language needs its
// font added there.
std::string get_fnt_Lato_Heavy_90px(Game& game) {
  return "fnt_Lato_Heavy_90px_" + game.globals.LanguageCode;
}

std::string GetLocalizedWheelPieceSprite(Game& game, std::string_view name) {
  return std::string(name) + "_" + game.globals.LanguageCode;
}

}  // namespace zel
