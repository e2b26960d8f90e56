#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "core/Record.h"

namespace zel {

// What this device's online seat posts for one finished action: the MoveUploadRecord
// without its "move_id" and "turn", or null when the action posts nothing. A spin on a
// piece that wants a consonant posts nothing itself: its piece waits in `waiting_piece`
// (null for none) and travels with the consonant that follows as one move.
Record MoveToPost(int state, const Record& action_result, int spinned_wheel, Record& waiting_piece,
                  const std::string& sentence);

}  // namespace zel
