/*
 * Keeps the names of watched ads in an INI section under the keys ad_0, ad_1 and so on. Reading
 * and appending both stop at the first absent key, so the numbering must have no gaps.
 */
#include <algorithm>

#include "ads/ServerAdsData.h"

namespace zel {

namespace {
std::string WatchedKey(std::size_t i) {
  return "ad_" + std::to_string(i);
}
}  // namespace

bool IsStorableAdName(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, bytes of non-English letters could be negative where char is signed and
    // would fail the control-character test.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || c == '[' || c == ']' || c == '=';
  });
}

std::vector<std::string> WatchedAds(const IniFile& ini) {
  std::vector<std::string> names;
  for (std::size_t i = 0; ini.HasKey("AdsWatched", WatchedKey(i)); ++i)
    names.push_back(ini.ReadString("AdsWatched", WatchedKey(i)));
  return names;
}

bool AppendWatchedAd(IniFile& ini, std::string_view name) {
  if (!IsStorableAdName(name)) return false;
  // With ad_0 and ad_1 present, the new name goes to ad_2.
  std::size_t i = 0;
  while (ini.HasKey("AdsWatched", WatchedKey(i))) ++i;
  ini.WriteString("AdsWatched", WatchedKey(i), name);
  return true;
}

}  // namespace zel
