/*
 * Gives each keyboard its title, looked up through GetString on every call, so no wording is kept
 * in the keyboards.
 */
#include "core/Language.h"
#include "game/ConsonantsKeyboard.h"
#include "game/SolvingKeyboard.h"
#include "game/VowelsKeyboard.h"

namespace zel {

std::string ConsonantsKeyboard::Title() const {
  return GetString(game(), "gameroom_choose_letter");
}
std::string VowelsKeyboard::Title() const {
  return GetString(game(), "gameroom_buy_vowel");
}
std::string SolvingKeyboard::Title() const {
  return GetString(game(), "gameroom_solve_panel");
}

}  // namespace zel
