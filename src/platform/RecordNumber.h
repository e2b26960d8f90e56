#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace zel {

// The one reader of "a number, maybe written as text" in records (saved maps, server
// replies, seat entries): a JSON number, or text holding one decimal number with optional
// spaces around it ("3", " -1 ", "2.5", "1e3"). Anything else is no number: other text,
// booleans, null, containers, infinities and NaN.
std::optional<double> RecordNumber(const nlohmann::json& value);

// The text half of it: one finite decimal number with optional spaces around it.
std::optional<double> NumberInText(std::string_view text);

// The same for fields that hold whole numbers: a value with a fraction, or one outside
// [lo, hi], is no number. Integers written as JSON integers are read exactly, whatever
// their size.
std::optional<long long> RecordWholeNumber(const nlohmann::json& value, long long lo, long long hi);

// A field that the format writes only as a JSON number: text is no number there.
std::optional<long long> RecordWholeNumberNotText(const nlohmann::json& value, long long lo,
                                                  long long hi);

}  // namespace zel
