#pragma once
#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace zel::test {

// One seat of a room on the loopback server.
struct RoomSeat {
  std::string google_id;
  int ios = 0;
  std::string name;
  nlohmann::json gender = 2;
  nlohmann::json avatar = 0;
  std::string facebook_id;
  int connected = 1;
  int closed = 0;  // a Facebook game this player has closed (solved, or timed out)
};

// A game room as the server keeps it: the seats, the sentence, every stored move and whose
// turn it is. The turn follows the same completeness rules the game's devices use, so the
// server and the devices agree on who moves next.
class GameRoom {
 public:
  using clock = std::chrono::steady_clock;
  enum class Post { Stored, Duplicate, Refused };

  int id = 0;
  std::string folder;  // the language folder the room belongs to
  bool facebook = false;
  int capacity = 4;
  int start = 0;
  int finished = 0;
  int winner = -1;
  int turn = 0;
  int turn_seconds = 45;
  std::string sentence, hint;  // plain, "#" between lines
  std::vector<RoomSeat> seats;
  nlohmann::json moves = nlohmann::json::array();
  clock::time_point created = clock::now(), turn_began = clock::now();

  // Seat of a player, or -1.
  int SeatOf(const std::string& google_id, int ios) const;
  int Connected() const;
  // Starts the game once the room is full (or when told to).
  void Begin();
  // Stores one posted move of a seat: refused when the game has not begun or is over, when
  // it is not that seat's turn or the record names another seat, or when its id is not the
  // next one; a move id stored already is a duplicate (a re-sent post) and changes nothing.
  Post AddMove(int seat, const nlohmann::json& upload);
  // A seat that left loses every turn that comes to it.
  void PassDisconnected();
  // The GameRecord for the asking seat.
  nlohmann::json Record(int asker, const std::string& scrambled) const;
  // Whether the letter still stands hidden somewhere in the sentence.
  bool Hidden(const std::string& letter) const;

 private:
  void Advance(const nlohmann::json& move);
  void NextTurn();
  void Reveal(const std::string& letter);
  bool NoneHidden() const;
  std::set<std::string> revealed_;
};

// Vowels of a language folder, which a vowel move must name.
bool IsVowelOf(const std::string& folder, const std::string& letter);
// Pieces of the wheel that end the turn without a consonant.
bool EndsTurnWithoutConsonant(long long piece_id);
// Pieces on the wheel of every multiplayer game.
bool OnMultiplayerWheel(long long piece_id);
// The server's transport form of a sentence: base64 of its UTF-8, each pair of characters
// swapped.
std::string ScrambleForTransport(const std::string& sentence);

}  // namespace zel::test
