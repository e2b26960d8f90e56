/*
 * Turns the ad server's reply text into an AdReply whose kind tells how far decoding got. The
 * record is filled only when all the listed keys are there, so the kind must be checked first.
 * Values may come as text or numbers, and the helpers bring them to one form.
 */
#include "ads/AdRecord.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/IniFile.h"

namespace zel {

namespace {

// Text loses its JSON quotes; a null becomes the word null.
std::string TextForm(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer() || v.is_number_unsigned()) return v.dump();
  if (v.is_number_float()) return IniFile::FormatReal(v.get<double>());
  return v.dump();
}

int NumberValue(const nlohmann::json& v) {
  double d = 0;
  if (v.is_number()) {
    d = v.get<double>();
  } else if (!v.is_string() || !IniFile::ParseReal(v.get<std::string>(), d)) {
    return 0;
  }
  // Casting a double outside int's range is undefined, so such values give 0; 2.9 is cut to 2.
  if (!std::isfinite(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return 0;
  return static_cast<int>(d);
}

}  // namespace

// Skips everything but digits: "a1-2b" gives 12, and text without digits gives 0.
long long DigitsValue(std::string_view text) {
  long long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    // Stops before the digit that would overflow, keeping the value so far.
    if (n > (std::numeric_limits<long long>::max() - (c - '0')) / 10) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

AdReply DecodeAdReply(std::string_view body) {
  AdReply out;
  if (body == "NoAdFounded") {
    out.kind = AdReplyKind::NoAd;
    return out;
  }
  std::string text;
  text.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\\' && i + 1 < body.size() && body[i + 1] == '/') {
      text += '/';
      ++i;
    } else {
      text += body[i];
    }
  }
  // With exceptions off, bad JSON comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    out.kind = AdReplyKind::NotJson;
    return out;
  }
  static const char* const kKeys[] = {
      "ShowType", "AddictionalText", "AdImagePath",    "AdName",
      "AdUrl",    "ButtonPressed",   "ButtonReleased", "AdditionalIntValue"};
  // Set ahead of the checks, so both early returns report it, even for a non-object.
  out.kind = AdReplyKind::MissingKeys;
  if (!j.is_object()) return out;
  for (const char* k : kKeys)
    if (!j.contains(k)) return out;
  AdRecord& r = out.record;
  r.ShowType = TextForm(j["ShowType"]);
  r.show_type = NumberValue(j["ShowType"]);
  r.AddictionalText = TextForm(j["AddictionalText"]);
  r.AdImagePath = TextForm(j["AdImagePath"]);
  r.AdName = TextForm(j["AdName"]);
  r.AdUrl = TextForm(j["AdUrl"]);
  r.ButtonPressed = TextForm(j["ButtonPressed"]);
  r.ButtonReleased = TextForm(j["ButtonReleased"]);
  r.AdditionalIntValue = DigitsValue(TextForm(j["AdditionalIntValue"]));
  out.kind = AdReplyKind::Ad;
  return out;
}

}  // namespace zel
