#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class Game;

// Seconds since the previous frame.
double delta_time_sec(Game& game);
// Play a sound (gated by Sound) or music (gated by Music); the handle, or -1.
int PlaySound(Game& game, const std::string& sound, int loop);
int PlayMusic(Game& game, const std::string& sound, int loop);
// Digits grouped by three with a space, then the currency suffix: 1 234 567 zł.
std::string format_money(Game& game, long long amount);
// Digits grouped by three, without the suffix.
std::string GroupThousands(long long amount);
// H:MM:SS, rounded to the nearest second. Negatives and NaN show as 0, times past 999 999
// hours as 999999:59:59.
std::string SecondsToFormattedTime(double seconds);
// HH:MM:SS, rounded up to a whole second; out-of-range times as above.
std::string createTimeFromSeconds(double seconds);
// "Abc Defg" -> "Abc D."
std::string get_name_and_first_letter(std::string_view name);
std::string get_name_and_first_letter(double number);
std::vector<int> CreateDigitsArrayOfValue(long long value);
int CheckIfCharAlreadyInList(std::string_view character, const std::vector<std::string>& list);
// 1 when the entry sound of that online game played before on this device, else 0 (and it
// is marked as played).
int wasEnterSoundPlayed(Game& game, long long id);

inline constexpr const char* kSoundPlayedFile = "sound_played.ini";

}  // namespace zel
