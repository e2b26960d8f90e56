/*
 * Reads and writes the ad counters and watched names, loading the file afresh on each call, so a
 * change lasts only once it is saved.
 */
#include "ads/ServerAdsData.h"

#include <algorithm>

#include "core/Game.h"
#include "platform/IniFiles.h"

namespace zel {

IniFile LoadAdsData(Game& game) {
  return LoadIni(game.files, kAdsDataFile, &game.log);
}

void SaveAdsData(Game& game, const IniFile& ini) {
  if (!SaveIni(game.files, kAdsDataFile, ini)) game.log.Error("ads: cannot save the ad data");
}

bool IsAdWatched(Game& game, std::string_view name) {
  const std::vector<std::string> watched = WatchedAds(LoadAdsData(game));
  return std::find(watched.begin(), watched.end(), name) != watched.end();
}

void RecordAdWatched(Game& game, std::string_view name) {
  IniFile ini = LoadAdsData(game);
  // A refused name returns before the save, so the file stays as it was.
  if (!AppendWatchedAd(ini, name)) {
    game.log.Warn("ads: an ad name with line breaks, brackets or \"=\" is not recorded");
    return;
  }
  SaveAdsData(game, ini);
}

}  // namespace zel
