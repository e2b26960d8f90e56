/*
 * Holds ini text in memory as ordered sections of ordered keys. Parse feeds each accepted line
 * through Ensure and WriteString, the same path later edits take, and Serialize walks the stored
 * order to produce text again. Two pairs must stay in step: index_ holds each section's position
 * in sections_, and a section's order lists exactly the keys of its values. Numbers are stored as
 * text and converted on reading and writing.
 */
#include "platform/IniFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/RecordNumber.h"

namespace zel {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The result is a view into the same text, so it must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A line break in a name, key or value would start a new line that Parse reads as something else.
void AppendOneLine(std::string& out, std::string_view text) {
  for (char c : text) out += (c == '\n' || c == '\r') ? ' ' : c;
}

}  // namespace

// Duplicates merge: a repeated header continues its section, and a repeated key takes the last
// value but keeps its first place.
IniFile IniFile::Parse(std::string_view text, Logger* log, std::string_view name) {
  IniFile ini;
  // A UTF-8 byte order mark would otherwise hide a header or comment on the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::string current;  // keys before any header belong to ""
  int line_no = 0;
  while (!text.empty()) {
    ++line_no;
    const std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') continue;
    // Tested before "=", so "[a=b]" is a header. "[ a ]" names "a", and "[]" leads back to the
    // section "".
    if (trimmed.front() == '[' && trimmed.back() == ']' && trimmed.size() >= 2) {
      current = std::string(Trim(trimmed.substr(1, trimmed.size() - 2)));
      // Registers the section now, so that one without keys is kept too.
      ini.Ensure(current);
      continue;
    }
    const std::size_t eq = line.find('=');
    // Splits the untrimmed line so the value keeps its blanks: " a = 1 " gives the key "a" and the
    // value " 1 ".
    const std::string_view key = eq == std::string_view::npos ? "" : Trim(line.substr(0, eq));
    if (key.empty()) {
      if (log)
        log->Warn("ini " + std::string(name) + ":" + std::to_string(line_no) +
                  (eq == std::string_view::npos ? ": line without \"=\" skipped"
                                                : ": line without a key skipped"));
      continue;
    }
    ini.WriteString(current, key, line.substr(eq + 1));
  }
  return ini;
}

std::string IniFile::Serialize() const {
  std::string out;
  auto write_keys = [&out](const Section& s) {
    for (const auto& key : s.order) {
      AppendOneLine(out, key);
      out += '=';
      AppendOneLine(out, s.values.find(key)->second);
      out += '\n';
    }
  };
  // Keys without a header are read back into "" only ahead of the first header, so they go first
  // wherever that section is stored.
  if (const Section* top = Find(""); top && !top->order.empty()) write_keys(*top);
  for (const auto& s : sections_) {
    if (s.name.empty()) continue;
    if (!out.empty()) out += '\n';
    out += '[';
    AppendOneLine(out, s.name);
    out += "]\n";
    write_keys(s);
  }
  return out;
}

// The pointer goes into sections_, so adding or erasing a section may invalidate it.
const IniFile::Section* IniFile::Find(std::string_view section) const {
  auto it = index_.find(section);
  return it == index_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section& IniFile::Ensure(std::string_view section) {
  auto it = index_.find(section);
  if (it != index_.end()) return sections_[it->second];
  // The size before push_back is the position the new section is about to take.
  index_.emplace(std::string(section), sections_.size());
  sections_.push_back(Section{std::string(section), {}, {}});
  return sections_.back();
}

bool IniFile::HasSection(std::string_view section) const {
  return Find(section) != nullptr;
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  const Section* s = Find(section);
  return s && s->values.find(key) != s->values.end();
}

// def stands in only for a missing key; a key with an empty value gives "".
std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view def) const {
  if (const Section* s = Find(section)) {
    auto it = s->values.find(key);
    if (it != s->values.end()) return it->second;
  }
  return std::string(def);
}

double IniFile::ReadReal(std::string_view section, std::string_view key, double def) const {
  if (const Section* s = Find(section)) {
    auto it = s->values.find(key);
    double value = 0;
    if (it != s->values.end() && ParseReal(it->second, value)) return value;
  }
  return def;
}

// out is left untouched when the text is not a number.
bool IniFile::ParseReal(std::string_view text, double& out) {
  auto value = NumberInText(text);
  if (!value) return false;
  out = *value;
  return true;
}

std::string IniFile::FormatReal(double value) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[64];
  // Below 1e21 a whole number takes at most 21 digits and a sign, which fits the buffer. 12 gives
  // "12", 0.1 + 0.2 gives "0.3" after rounding to 15 digits, and 1e21 gives "1e+21".
  const bool whole = std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e21;
  auto result =
      whole ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Section& s = Ensure(section);
  auto it = s.values.find(key);
  if (it != s.values.end()) {
    it->second = std::string(value);
    return;
  }
  s.values.emplace(std::string(key), std::string(value));
  s.order.emplace_back(key);
}

void IniFile::WriteReal(std::string_view section, std::string_view key, double value) {
  WriteString(section, key, FormatReal(value));
}

// A section that loses its last key remains, and is still written as a bare header unless it is
// "".
void IniFile::EraseKey(std::string_view section, std::string_view key) {
  auto at = index_.find(section);
  if (at == index_.end()) return;
  Section& s = sections_[at->second];
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.order.erase(std::find(s.order.begin(), s.order.end(), key));
}

void IniFile::EraseSection(std::string_view section) {
  auto at = index_.find(section);
  if (at == index_.end()) return;
  const std::size_t pos = at->second;
  index_.erase(at);
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(pos));
  // Later sections have moved down by one: with a, b, c at 0, 1, 2, erasing b leaves c at 1.
  for (auto& entry : index_)
    if (entry.second > pos) --entry.second;
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  names.reserve(sections_.size());
  for (const auto& s : sections_) names.push_back(s.name);
  return names;
}

std::vector<std::string> IniFile::KeyNames(std::string_view section) const {
  const Section* s = Find(section);
  return s ? s->order : std::vector<std::string>{};
}

}  // namespace zel
