/*
 * Turns JSON from the game-room service into answers the game can use, in two separate layers. The
 * Validate functions look at key presence and JSON type and stop at the first failure, so a record
 * can pass them and still hold absurd values. The Read functions do not call them: they repeat the
 * type tests they need, then check ranges and text and return nullopt or defaults. Sentences take
 * a third route, through the pair swap, base64 and a UTF-8 check. Nothing here keeps state between
 * calls.
 */
#include "multiplayer/GameRecord.h"

#include <limits>

#include "platform/Crypto.h"

namespace zel {

using json = nlohmann::json;

namespace {

// find on a JSON value that is no object returns end(), so a record of the wrong type gives false
// here instead of throwing.
bool HasNumber(const json& map, const char* key) {
  auto it = map.find(key);
  return it != map.end() && it->is_number();
}

bool HasText(const json& map, const char* key) {
  auto it = map.find(key);
  return it != map.end() && it->is_string();
}

bool AllNumbers(const json& map, std::initializer_list<const char*> keys) {
  for (const char* key : keys)
    if (!HasNumber(map, key)) return false;
  return true;
}

}  // namespace

std::string SwapBytePairs(std::string_view text) {
  std::string out(text);
  // The bound i + 1 < size leaves an odd last byte in place and copes with empty text: "abcde"
  // becomes "badce".
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) std::swap(out[i], out[i + 1]);
  return out;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c >> 5) == 6) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c >> 4) == 14) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c >> 3) == 30) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused here, before the loop below reads its
    // continuation bytes.
    if (i + len > s.size()) return false;
    for (int k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) return false;
      // Each continuation byte adds six bits. For E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs that many bytes. C1 81 would
    // decode to 0x41, which is below 0x80, so this overlong form is refused. Entries 0 and 1 are
    // fillers, as single bytes have left the loop body already.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(len);
  }
  return true;
}

std::optional<std::string> DecodeSentenceChecked(std::string_view scrambled) {
  std::optional<std::string> bytes = Base64Decode(SwapBytePairs(scrambled));
  if (!bytes || !IsValidUtf8(*bytes)) return std::nullopt;
  return bytes;
}

std::string DecodeSentence(std::string_view scrambled) {
  return DecodeSentenceChecked(scrambled).value_or(std::string());
}

bool ValidateInternetDataBasic(const json& record) {
  return AllNumbers(record, {"time_left", "finished", "user_turn", "start", "turn", "winner"}) &&
         record.contains("room_id");
}

bool ValidateInternetDataQuestion(const json& record) {
  auto q = record.find("question");
  return q != record.end() && q->is_object() && HasText(*q, "question") && HasText(*q, "hint");
}

bool ValidateInternetDataUsers(const json& record) {
  auto users = record.find("users");
  if (users == record.end() || !users->is_array()) return false;
  for (const json& u : *users)
    if (!u.is_object() || !HasText(u, "name") ||
        !AllNumbers(u, {"gender", "connected", "score", "turn", "avatar"}))
      return false;
  return true;
}

bool ValidateInternetDataMoves(const json& record) {
  auto moves = record.find("moves");
  if (moves == record.end() || !moves->is_array()) return false;
  for (const json& m : *moves) {
    if (!m.is_object() || !HasText(m, "letter") || !AllNumbers(m, {"turn", "state", "move_id"}))
      return false;
    // The result may be a number or a text, so it cannot go through HasText or AllNumbers.
    auto result = m.find("action_result");
    if (result == m.end() || !(result->is_number() || result->is_string())) return false;
  }
  return true;
}

bool ValidateInternetDataOneGame(const json& value) {
  return value.is_object() && ValidateInternetDataBasic(value) &&
         ValidateInternetDataQuestion(value) && ValidateInternetDataUsers(value) &&
         ValidateInternetDataMoves(value);
}

bool ValidateInternetDataFBListOfTables(const json& value) {
  if (!value.is_object()) return false;
  auto rooms = value.find("rooms");
  if (rooms == value.end() || !rooms->is_array()) return false;
  for (const json& game : *rooms)
    if (!ValidateInternetDataOneGame(game)) return false;
  return true;
}

std::optional<int> ReadRoomId(const json& record) {
  if (!record.is_object()) return std::nullopt;
  // The upper limit is what makes the narrowing cast below lossless.
  auto id = WholeField(record, "room_id", 0, std::numeric_limits<int>::max());
  if (!id) return std::nullopt;
  return static_cast<int>(*id);
}

std::optional<std::vector<GameUser>> ReadUsers(const json& record) {
  if (!record.is_object()) return std::nullopt;
  auto users = record.find("users");
  if (users == record.end() || !users->is_array()) return std::nullopt;
  std::vector<GameUser> out;
  for (const json& u : *users) {
    if (!u.is_object() || !HasText(u, "name")) continue;
    GameUser user;
    user.name = u["name"].get<std::string>();
    // The limit counts bytes, not characters, so accented names reach it sooner; exactly 64 bytes
    // still pass.
    if (user.name.size() > kMaxServerNameBytes || !IsValidUtf8(user.name)) continue;
    user.gender = WholeField(u, "gender", 1, 1) ? 1 : 2;
    user.avatar = static_cast<int>(WholeField(u, "avatar", 0, kPortraitCount - 1).value_or(0));
    // An absent or out-of-range turn becomes -1, which equals no position, so ReadSeats refuses
    // such a user while ReadUsers keeps it.
    user.turn = static_cast<int>(WholeField(u, "turn", 0, kMaxSeats - 1).value_or(-1));
    out.push_back(std::move(user));
  }
  return out;
}

std::optional<std::vector<GameUser>> ReadSeats(const json& record) {
  auto users = ReadUsers(record);
  // ReadUsers drops bad entries silently, so its count is compared with the raw list: 3 users read
  // from 4 entries is a refusal, not a shorter game. The null test must come first, since it also
  // proves that "users" exists for the lookup by key.
  if (!users || users->empty() || users->size() > kMaxSeats ||
      users->size() != record["users"].size())
    return std::nullopt;
  for (std::size_t i = 0; i < users->size(); ++i)
    if ((*users)[i].turn != static_cast<int>(i)) return std::nullopt;
  return users;
}

}  // namespace zel
