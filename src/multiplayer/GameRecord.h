#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/MoveRecord.h"

namespace zel {

// The records of the game-room service. A GameRecord is one game as the server reports it:
// "time_left", "finished", "user_turn", "start", "turn", "winner", "room_id", "question"
// ({"question": scrambled sentence, "hint"}), "users" (one per seat, in seat order) and
// "moves" (in the order they were played). The checks below run before a record is trusted.

// Undoes the transport scrambling of a sentence: the bytes of each pair are swapped (an odd
// last byte stays), then the text is base64-decoded. Anything that does not decode to valid
// UTF-8 gives "".
std::string DecodeSentence(std::string_view scrambled);
// The same, telling a broken text (not base64, not UTF-8) from an empty sentence.
std::optional<std::string> DecodeSentenceChecked(std::string_view scrambled);
// The pair swap alone; it is its own inverse.
std::string SwapBytePairs(std::string_view text);

// Whether bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The four stages of the one-game check and the checks built on them. Each tests presence
// and JSON type only, in the order the record lists its keys.
bool ValidateInternetDataBasic(const nlohmann::json& record);
bool ValidateInternetDataQuestion(const nlohmann::json& record);
bool ValidateInternetDataUsers(const nlohmann::json& record);
bool ValidateInternetDataMoves(const nlohmann::json& record);
bool ValidateInternetDataOneGame(const nlohmann::json& value);
// A games list: {"rooms": [GameRecord, ...]}; an empty list passes.
bool ValidateInternetDataFBListOfTables(const nlohmann::json& value);

// --- readers: what the game takes from a record, each value a whole number in range ---

inline constexpr int kMaxSeats = kMaxOnlineSeats;
inline constexpr int kPortraitCount = 10;
inline constexpr std::size_t kMaxServerNameBytes = 64;

// "room_id" as a number or a text of digits, 0 .. the largest int.
std::optional<int> ReadRoomId(const nlohmann::json& record);

// A user of a room. `turn` is the seat number; a reader that needs it checks it against the
// user's position.
struct GameUser {
  std::string name;
  int gender = 2;  // GenderCode: 1 man, 2 woman
  int avatar = 0;  // portrait index
  int turn = 0;
};
// The "users" of a join reply or a game record. nullopt when there is no list; an entry that
// is no map or has no text "name" is left out; gender other than 1 reads as 2 and a portrait
// index out of range as 0, so a reply cannot point past the portrait lists.
std::optional<std::vector<GameUser>> ReadUsers(const nlohmann::json& record);
// The users of a started game, which becomes the seat list: 1 to 4 users, each "turn" equal
// to its position. nullopt for anything else.
std::optional<std::vector<GameUser>> ReadSeats(const nlohmann::json& record);

}  // namespace zel
