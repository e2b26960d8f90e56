/*
 * Gates sounds and music on the player's switches, turns amounts, times and names into display
 * text, and records in an ini file which entry sounds have played. Both clock texts round first,
 * each in its own way, then share one clamp before the split into hours, minutes and seconds.
 * Nothing is cached between calls.
 */
#include "core/Utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Language.h"

namespace zel {

double delta_time_sec(Game& game) {
  return game.engine.delta_time_sec();
}

// Only a switch value of 1 lets a sound through, and only a loop value of 1 repeats it. PlayMusic
// follows the same rules with its own switch.
int PlaySound(Game& game, const std::string& sound, int loop) {
  if (game.globals.Sound != 1) return -1;
  return game.audio.Play(sound, loop == 1);
}

int PlayMusic(Game& game, const std::string& sound, int loop) {
  if (game.globals.Music != 1) return -1;
  return game.audio.Play(sound, loop == 1);
}

// Builds the text from the last digit forward, putting a space in front of each finished group of
// three while digits remain: 1234567 gives "1 234 567", 123 stays "123". Negative amounts show as
// "0".
std::string GroupThousands(long long amount) {
  std::string digits = std::to_string(amount < 0 ? 0 : amount);
  std::string out;
  int copied = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (copied > 0 && copied % 3 == 0) out.insert(out.begin(), ' ');
    out.insert(out.begin(), *it);
    ++copied;
  }
  return out;
}

std::string format_money(Game& game, long long amount) {
  return GroupThousands(amount) + GetString(game, "currency_suffix");
}

namespace {
// The longest time a clock text shows: 999 999 hours, 59 minutes and 59 seconds. Longer
// times (and +infinity) show as that; NaN, negatives and -infinity as 0. Clamping before
// the conversion keeps an out-of-range double from ever becoming an integer.
constexpr double kLongestShownSeconds = 999999.0 * 3600 + 3599;

long long ShownSeconds(double whole_seconds) {
  // NaN needs its own test, because NaN <= 0 is false and it would reach the cast.
  if (std::isnan(whole_seconds) || whole_seconds <= 0) return 0;
  return static_cast<long long>(std::min(whole_seconds, kLongestShownSeconds));
}
}  // namespace

std::string SecondsToFormattedTime(double seconds) {
  const long long t = ShownSeconds(std::round(seconds));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", t / 3600, (t % 3600) / 60, t % 60);
  return buf;
}

std::string createTimeFromSeconds(double seconds) {
  // Rounding up keeps a countdown from showing zero early: 0.2 gives 00:00:01.
  const long long t = ShownSeconds(std::ceil(seconds));
  const long long h = t / 3600, m = (t - 3600 * h) / 60, s = t - 3600 * h - 60 * m;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
  return buf;
}

// Only the first space counts, so "Abc Def Ghi" gives "Abc D.". Without a space, or with a leading
// one, the name comes back unchanged; "Abc " gives "Abc.".
std::string get_name_and_first_letter(std::string_view name) {
  size_t p = name.find(' ');
  if (p == std::string_view::npos || p == 0) return std::string(name);
  if (p + 1 >= name.size()) return std::string(name.substr(0, p)) + ".";
  // Keep the whole first character after the space, even when it takes several bytes.
  size_t end = p + 2;
  while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
  return std::string(name.substr(0, end)) + ".";
}

std::string get_name_and_first_letter(double number) {
  return get_name_and_first_letter(NumberToText(number));
}

// Most significant digit first: 120 gives {1, 2, 0}. Zero and negatives give {0}, so the list is
// never empty.
std::vector<int> CreateDigitsArrayOfValue(long long value) {
  std::vector<int> out;
  for (char c : std::to_string(value < 0 ? 0 : value)) out.push_back(c - '0');
  return out;
}

int CheckIfCharAlreadyInList(std::string_view character, const std::vector<std::string>& list) {
  for (const auto& c : list)
    if (c == character) return 1;
  return 0;
}

int wasEnterSoundPlayed(Game& game, long long id) {
  IniFile ini = LoadIni(game.files, kSoundPlayedFile, &game.log);
  std::string key = std::to_string(id);
  // Read before the mark is written, so the first call for an id returns 0.
  int played = static_cast<int>(ini.ReadReal("General", key, 0));
  if (played == 0) {
    ini.WriteReal("General", key, 1);
    SaveIni(game.files, kSoundPlayedFile, ini);
  }
  return played;
}

}  // namespace zel
