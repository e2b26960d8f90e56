/*
 * Reads numbers from JSON values or plain text and answers nullopt for what does not fit. Text
 * goes through TextNumber, which trims and parses but lets infinities and NaN through;
 * RecordNumber and NumberInText then drop them. Both whole-number readers share Whole, which keeps
 * JSON integers out of double arithmetic and sends floats, and text where allowed, through
 * RecordNumber.
 */
#include "platform/RecordNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace zel {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// One decimal number; "inf" and "nan" parse here too and are refused by the callers.
std::optional<double> TextNumber(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // from_chars takes no "+"; allow one, but not in front of another sign.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // Without this test "+-3" would lose its plus and read as -3.
    if (text.starts_with('-')) return std::nullopt;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // ptr short of end means leftovers, as in "3 apples"; a number too large for a double, such as
  // "1e999", sets ec.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<long long> Whole(const nlohmann::json& value, bool accept_text, long long lo,
                               long long hi) {
  std::optional<long long> n;
  // Tested first because is_number_integer() is true for unsigned values as well, and get<long
  // long>() would turn one above the long long maximum negative.
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
      n = static_cast<long long>(u);
  } else if (value.is_number_integer()) {
    n = value.get<long long>();
  } else if (value.is_number_float() || (accept_text && value.is_string())) {
    // "1e3" becomes 1000.0 and passes as 1000; "2.5" differs from its floor, 2, and is refused.
    auto d = RecordNumber(value);
    // Beyond 2^53 a double no longer tells neighbouring whole numbers apart.
    if (d && std::floor(*d) == *d && std::fabs(*d) <= 9007199254740992.0)
      n = static_cast<long long>(*d);
  }
  if (!n || *n < lo || *n > hi) return std::nullopt;
  return n;
}

}  // namespace

std::optional<double> RecordNumber(const nlohmann::json& value) {
  std::optional<double> out;
  if (value.is_number())
    out = value.get<double>();
  else if (value.is_string())
    out = TextNumber(value.get_ref<const std::string&>());
  if (out && !std::isfinite(*out)) return std::nullopt;
  return out;
}

std::optional<double> NumberInText(std::string_view text) {
  auto out = TextNumber(text);
  if (out && !std::isfinite(*out)) return std::nullopt;
  return out;
}

std::optional<long long> RecordWholeNumber(const nlohmann::json& value, long long lo,
                                           long long hi) {
  return Whole(value, true, lo, hi);
}

std::optional<long long> RecordWholeNumberNotText(const nlohmann::json& value, long long lo,
                                                  long long hi) {
  return Whole(value, false, lo, hi);
}

}  // namespace zel
