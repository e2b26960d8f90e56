#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/IniFile.h"

namespace zel {

class Game;

// "GameAdsData.ini": the run and level counters and the ads the player clicked through.
inline constexpr const char* kAdsDataFile = "GameAdsData.ini";

// A name from the ad server goes into the file only when it cannot change the file's shape:
// no line break or other control character, no bracket, no "=".
bool IsStorableAdName(std::string_view name);

// The "AdsWatched" names from "ad_0" up to the first missing key.
std::vector<std::string> WatchedAds(const IniFile& ini);
// Puts a name under the first free "ad_<i>"; false (nothing written) for a name that is not
// storable.
bool AppendWatchedAd(IniFile& ini, std::string_view name);

IniFile LoadAdsData(Game& game);
void SaveAdsData(Game& game, const IniFile& ini);
bool IsAdWatched(Game& game, std::string_view name);
// Records a click-through in the file.
void RecordAdWatched(Game& game, std::string_view name);

}  // namespace zel
