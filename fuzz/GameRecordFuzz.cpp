// Game-room replies as they come off the wire: the record and games-list checks and the
// readers over whatever decodes, and the sentence descrambling over the raw bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "multiplayer/GameRecord.h"
#include "online/ReplyDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto sentence = zel::DecodeSentenceChecked(bytes))
    if (!zel::IsValidUtf8(*sentence)) __builtin_trap();
  zel::DecodedReply reply = zel::DecodeReply(bytes);
  if (reply.kind != zel::ReplyClass::Good) return 0;
  const nlohmann::json& v = reply.value;
  zel::ValidateInternetDataFBListOfTables(v);
  if (zel::ValidateInternetDataOneGame(v))
    zel::DecodeSentence(v["question"]["question"].get<std::string>());
  if (auto id = zel::ReadRoomId(v))
    if (*id < 0) __builtin_trap();
  if (auto seats = zel::ReadSeats(v)) {
    if (seats->empty() || seats->size() > zel::kMaxSeats) __builtin_trap();
    for (const zel::GameUser& u : *seats)
      if (u.avatar < 0 || u.avatar >= zel::kPortraitCount || (u.gender != 1 && u.gender != 2))
        __builtin_trap();
  }
  if (auto moves = zel::ReadMoves(v))
    for (const zel::MoveRecord& m : *moves)
      if (m.move_id < 1 || m.move_id > zel::kMaxMoveId || m.turn < 0 || m.turn >= zel::kMaxSeats)
        __builtin_trap();
  return 0;
}
