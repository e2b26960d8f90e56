/*
 * Runs one room's game: seats, turn order, revealed letters and the list of moves. AddMove checks
 * an upload and stores it, Advance replays it to decide whether the turn stays, moves on or ends
 * the game, and PassDisconnected then plays passes for absent players. Record turns the resulting
 * state into the JSON a device reads. Move ids run from 1 without gaps, and both uploads and
 * automatic passes keep to that. The room takes no lock of its own.
 */
#include "server/GameRoom.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cmath>

namespace zel::test {

using json = nlohmann::json;

namespace {

// Characters of UTF-8 text.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: "Ą" starts with 0xC4, and 0xC4 >> 5 is 6, so it takes two
    // bytes. Keeping the bytes together lets letters be compared as whole strings.
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    out.push_back(text.substr(i, len));
    i += len;
  }
  return out;
}

// Longer characters all count as letters, which covers accented and Cyrillic ones. Digits count
// too, so they must be uncovered like letters; ASCII spaces and punctuation do not.
bool IsLetter(const std::string& c) {
  if (c.size() != 1) return true;
  const char a = c[0];
  return (a >= 'A' && a <= 'Z') || (a >= 'a' && a <= 'z') || (a >= '0' && a <= '9');
}

// A whole number from a JSON number or a text of digits.
bool Whole(const json& v, long long& out) {
  if (v.is_number_integer()) {
    out = v.get<long long>();
    return true;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // Takes 3.0 but not 3.5. The size limit keeps the conversion to long long in range and exact.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 1e15) return false;
    out = static_cast<long long>(d);
    return true;
  }
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // Fifteen characters always fit a long long, so stoll below cannot overflow.
    if (s.empty() || s.size() > 15) return false;
    for (std::size_t i = s[0] == '-' ? 1 : 0; i < s.size(); ++i)
      if (s[i] < '0' || s[i] > '9') return false;
    // A lone minus sign gets through the digit loop, which starts after it, and stoll would throw
    // on it.
    if (s == "-") return false;
    out = std::stoll(s);
    return true;
  }
  return false;
}

}  // namespace

// Only capital letters match, and a folder not named here uses the Polish vowels.
bool IsVowelOf(const std::string& folder, const std::string& letter) {
  static const std::vector<std::string> pl = {"A", "Ą", "E", "Ę", "I", "O", "Ó", "U", "Y"};
  static const std::vector<std::string> pt = {"A", "À", "Á", "Â", "E", "É", "Ê",
                                              "I", "Í", "O", "Ó", "Ô", "U", "Ú"};
  static const std::vector<std::string> hr = {"A", "E", "I", "O", "U", "Y"};
  static const std::vector<std::string> ru = {"А", "Е", "Ё", "И", "О", "У", "Ы", "Э", "Ю", "Я"};
  const std::vector<std::string>& vowels = folder == "zelmora_pt/"   ? pt
                                           : folder == "zelmora_hr/" ? hr
                                           : folder == "zelmora_ru/" ? ru
                                                                     : pl;
  return std::find(vowels.begin(), vowels.end(), letter) != vowels.end();
}

bool EndsTurnWithoutConsonant(long long id) {
  // Bankrupt (16, 19), minus a share (17), minus cash (12, 13), lose the turn (15, 18).
  return id == 12 || id == 13 || (id >= 15 && id <= 19);
}

// Of the pieces that end a turn without a consonant, 12, 13 and 17 are absent here, so Advance
// reaches that test only with 15, 16, 18 or 19.
bool OnMultiplayerWheel(long long id) {
  static const long long pieces[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 15, 16, 18, 19, 20};
  return std::find(std::begin(pieces), std::end(pieces), id) != std::end(pieces);
}

std::string ScrambleForTransport(const std::string& sentence) {
  // Four characters for each started group of three bytes, plus one for the terminating zero
  // EVP_EncodeBlock writes. The returned length leaves that zero out, and the resize drops it.
  std::string b64(4 * ((sentence.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                                reinterpret_cast<const unsigned char*>(sentence.data()),
                                static_cast<int>(sentence.size()));
  b64.resize(static_cast<std::size_t>(n));
  // Swaps neighbours: "ABC" encodes to "QUJD" and leaves as "UQDJ". Base64 length is a multiple of
  // four, so no character is left over and the same swap undoes it.
  for (std::size_t i = 0; i + 1 < b64.size(); i += 2) std::swap(b64[i], b64[i + 1]);
  return b64;
}

int GameRoom::SeatOf(const std::string& google_id, int ios) const {
  for (std::size_t i = 0; i < seats.size(); ++i)
    if (seats[i].google_id == google_id && seats[i].ios == ios) return static_cast<int>(i);
  return -1;
}

int GameRoom::Connected() const {
  return static_cast<int>(std::count_if(seats.begin(), seats.end(),
                                        [](const RoomSeat& s) { return s.connected == 1; }));
}

// Further calls do nothing, so a running game is not reset. Seat 0 may already be absent, hence
// the pass at the end.
void GameRoom::Begin() {
  if (start) return;
  start = 1;
  turn = 0;
  turn_began = clock::now();
  PassDisconnected();
}

bool GameRoom::Hidden(const std::string& letter) const {
  if (letter.empty() || revealed_.count(letter)) return false;
  for (const std::string& c : Characters(sentence))
    if (c == letter && c != " " && c != "#" && IsLetter(c)) return true;
  return false;
}

// A sentence without any letters counts as fully uncovered.
bool GameRoom::NoneHidden() const {
  for (const std::string& c : Characters(sentence))
    if (c != " " && c != "#" && IsLetter(c) && !revealed_.count(c)) return false;
  return true;
}

void GameRoom::Reveal(const std::string& letter) {
  revealed_.insert(letter);
}

// Stores a move only from the seat whose turn it is, and only with the next id. All three numbers
// must be whole, as JSON numbers or digit text; a missing one is refused.
GameRoom::Post GameRoom::AddMove(int seat, const json& upload) {
  long long move_id = 0, state = 0, mover = -1;
  if (!upload.is_object() || !Whole(upload.value("move_id", json()), move_id) ||
      !Whole(upload.value("state", json()), state) || !Whole(upload.value("turn", json()), mover))
    return Post::Refused;
  // Checked before the turn, because a move sent again usually arrives after the turn has passed
  // and would otherwise be refused. Only the id is compared, not the content.
  for (const json& m : moves)
    if (m["move_id"] == move_id) return Post::Duplicate;
  // With three moves stored, only id 4 is accepted.
  if (!start || finished || seat != turn || mover != seat ||
      move_id != static_cast<long long>(moves.size()) + 1)
    return Post::Refused;
  json letter = upload.value("letter", json(""));
  json move = {{"letter", letter.is_string() ? letter : json("")},
               {"turn", seat},
               {"state", state},
               {"move_id", move_id},
               {"action_result", upload.value("result", json(""))}};
  // The default above covers a missing key only; an explicit null still has to become empty text.
  if (move["action_result"].is_null()) move["action_result"] = "";
  moves.push_back(move);
  // The move is already in the list, so any automatic passes that follow get the ids after it.
  Advance(move);
  PassDisconnected();
  return Post::Stored;
}

// Whether the turn goes on after a stored move, by the rules the devices replay it with.
void GameRoom::Advance(const json& move) {
  const int state = move["state"].get<int>();
  const json& result = move["action_result"];
  const std::string text = result.is_string() ? result.get<std::string>() : std::string();
  // Uncovers the letter and tells whether it was still hidden. A letter already shown counts as a
  // miss and costs the turn; uncovering the last one wins the game for the current seat.
  auto found = [&](const std::string& letter) {
    if (!Hidden(letter)) return false;
    Reveal(letter);
    if (NoneHidden()) {
      finished = 1;
      winner = turn;
    }
    return true;
  };
  switch (state) {
    case 2:  // a bought vowel
      if (IsVowelOf(folder, text) && found(text)) return;
      break;
    case 4:  // a solution
      if (text == sentence) {
        finished = 1;
        winner = turn;
        return;
      }
      break;
    case 5: {  // a spin, with its consonant
      long long piece = 0;
      const std::string letter = move["letter"].get<std::string>();
      // A result that is no whole number, or a piece not on this wheel, is still kept as a move
      // but loses the turn.
      if (!Whole(result, piece) || !OnMultiplayerWheel(piece)) break;
      if (letter.empty()) {
        if (EndsTurnWithoutConsonant(piece)) break;
        return;  // the consonant was never named: the device passes the turn on its own
      }
      if (!IsVowelOf(folder, letter) && found(letter)) return;
      break;
    }
    default:  // a pass, or anything no device could have played
      break;
  }
  if (!finished) NextTurn();
}

// The turn clock restarts only here and in Begin, so a move that keeps the turn leaves the time
// running. The seat number wraps: with two seats, 1 is followed by 0.
void GameRoom::NextTurn() {
  if (seats.empty()) return;
  turn = (turn + 1) % static_cast<int>(seats.size());
  turn_began = clock::now();
}

void GameRoom::PassDisconnected() {
  // With nobody connected the loop below would go round the seats forever.
  if (!start || Connected() == 0) return;
  while (!finished && seats[static_cast<std::size_t>(turn)].connected == 0) {
    // Passes are stored as moves so that devices replaying the list see the same turn order. They
    // use up ids: if a pass becomes move 4, the next player must send 5.
    moves.push_back({{"letter", ""},
                     {"turn", turn},
                     {"state", 7},
                     {"move_id", static_cast<long long>(moves.size()) + 1},
                     {"action_result", ""}});
    NextTurn();
  }
}

// The asker's seat goes out as user_turn, beside turn, the seat now playing. The sentence is
// passed in already scrambled.
json GameRoom::Record(int asker, const std::string& scrambled) const {
  const auto waited =
      std::chrono::duration_cast<std::chrono::seconds>(clock::now() - turn_began).count();
  json users = json::array();
  for (std::size_t i = 0; i < seats.size(); ++i) {
    json u = {{"name", seats[i].name},           {"gender", seats[i].gender},
              {"connected", seats[i].connected}, {"score", 0},
              {"turn", static_cast<int>(i)},     {"avatar", seats[i].avatar}};
    if (facebook) u["facebook_id"] = seats[i].facebook_id;
    users.push_back(u);
  }
  // Held at zero once the time is up: with a 30-second turn, 12 seconds waited give 18, and 45
  // give 0.
  return {{"time_left", std::max<long long>(0, turn_seconds - waited)},
          {"finished", finished},
          {"user_turn", asker},
          {"start", start},
          {"turn", turn},
          {"winner", winner},
          {"room_id", id},
          {"question", {{"question", scrambled}, {"hint", hint}}},
          {"users", users},
          {"moves", moves}};
}

}  // namespace zel::test
