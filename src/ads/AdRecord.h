#pragma once
#include <string>
#include <string_view>

namespace zel {

// The kinds of presenter an ad asks for ("ShowType").
enum class AdShowType { ShowFullScreen = 1, ShowLady = 3, ShowAfterLevelBanner = 5 };

// The occasions of an ad request ("AdTypeRequest").
enum class AdRequestType {
  OnRunApplicationRequest = 1,
  OnLevelFinishedRequest = 2,
  SpecialAdRequest = 3,
};

// One ad as the ad-data server describes it; every text in its text form.
struct AdRecord {
  std::string ShowType;  // as received
  int show_type = 0;     // its number value (0 when it has none)
  std::string AddictionalText;
  std::string AdImagePath;
  std::string AdName;
  std::string AdUrl;
  std::string ButtonPressed;
  std::string ButtonReleased;
  long long AdditionalIntValue = 0;
};

enum class AdReplyKind {
  NoAd,         // "NoAdFounded"
  NotJson,      // the body does not decode
  MissingKeys,  // JSON, but not an object with all eight keys
  Ad,
};

struct AdReply {
  AdReplyKind kind = AdReplyKind::NotJson;
  AdRecord record;
};

// Reads a reply body of the ad-data server. Escaped slashes ("\/") read as plain ones.
AdReply DecodeAdReply(std::string_view body);

// The number that the digits of a text spell, the other characters skipped ("-1a2" is 12);
// digits past what a long long holds are dropped.
long long DigitsValue(std::string_view text);

}  // namespace zel
