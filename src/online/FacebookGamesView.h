#pragma once
#include "core/Globals.h"

namespace zel {

// The games list of the multiplayer menu, as the sign-in object sees it: the 10 s refresh
// hands it every newer list. Implemented by the list itself in a later layer.
class FacebookGamesView {
 public:
  virtual ~FacebookGamesView() = default;
  // Takes a refreshed list. False when the list fails its check (it is then dropped and
  // asked for again).
  virtual bool MergeRefreshedList(Record reply) = 0;
};

}  // namespace zel
