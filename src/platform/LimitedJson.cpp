#include "platform/LimitedJson.h"

namespace zel {

namespace {

using json = nlohmann::json;

// Builds the value as the library's own parser does, but stops the parse (returns false)
// the moment an array or object opens one level too deep, so a file of a million "["
// costs one pass over its first few bytes.
class DepthLimitedBuilder {
 public:
  DepthLimitedBuilder(json& out, int max_depth) : dom_(out, false), max_depth_(max_depth) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) {
    return dom_.number_float(v, s);
  }
  bool string(json::string_t& v) { return dom_.string(v); }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
  bool key(json::string_t& v) { return dom_.key(v); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    failed_ = true;
    return false;
  }

  bool failed() const { return failed_ || dom_.is_errored(); }

 private:
  bool Enter() {
    if (++depth_ > max_depth_) {
      failed_ = true;
      return false;
    }
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  int max_depth_;
  int depth_ = 0;
  bool failed_ = false;
};

}  // namespace

std::optional<json> ParseLimitedJson(std::string_view text, int max_depth) {
  // The library's lexer takes a NUL byte for the end of the input, which would let a good
  // value followed by anything at all pass; JSON text holds no raw NUL.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  json out;
  DepthLimitedBuilder builder(out, max_depth);
  const bool ok = json::sax_parse(text.begin(), text.end(), &builder);
  if (!ok || builder.failed()) return std::nullopt;
  return out;
}

}  // namespace zel
