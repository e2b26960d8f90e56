// Ad-data replies as a server might send them, and the watched list they feed: decoding
// never fails, and whatever name a reply carries, the ads file keeps its shape and every
// entry written before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/AdRecord.h"
#include "ads/ServerAdsData.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  const zel::AdReply reply = zel::DecodeAdReply(body);
  const std::string_view name =
      reply.kind == zel::AdReplyKind::Ad ? std::string_view(reply.record.AdName) : body;

  zel::IniFile ini;
  ini.WriteReal("General", "ApplicationRuns", 3);
  zel::AppendWatchedAd(ini, "first");
  const bool stored = zel::AppendWatchedAd(ini, name);
  const zel::IniFile back = zel::IniFile::Parse(ini.Serialize());
  const auto watched = zel::WatchedAds(back);
  if (back.ReadReal("General", "ApplicationRuns", -1) != 3) std::abort();
  if (watched.empty() || watched[0] != "first") std::abort();
  if (stored && (watched.size() != 2 || watched[1] != name)) std::abort();
  if (!stored && watched.size() != 1) std::abort();
  return 0;
}
