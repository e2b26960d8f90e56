#pragma once
#include <nlohmann/json.hpp>

#include "core/Globals.h"
#include "core/Record.h"

namespace zel {

// An object that asks the game server for something and receives the answer: the request
// queue writes the decoded reply into http_data and the operation's number into
// return_event, then runs that numbered operation. The receiver owns http_data from then
// on and clears it when done, whether it used the reply or not.
class ReplyReceiver {
 public:
  virtual ~ReplyReceiver() = default;
  Record http_data;
  int return_event = -1;
  virtual void RunReplyOperation(int operation) = 0;
  // The request will never be answered: it was given up, or the server answered it with an
  // error. A receiver that holds something until its answer lets it go here.
  virtual void OnRequestUnanswered() {}
};

}  // namespace zel
