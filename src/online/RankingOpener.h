#pragma once
#include "core/GameObject.h"
#include "online/SignInCallback.h"

namespace zel {

// What the money in the top bar hands to sign-in: once the player is signed in and known
// to the server, it opens the ranking. At most one waits at a time; it goes with its scene.
class RankingOpener : public GameObject, public SignInCaller {
 public:
  enum Operation { kOpenRanking = 1 };
  void RunCallerEvent(int operation) override;
  // Asks sign-in for the ranking on behalf of the top bar.
  static void Request(Game& game);
};

}  // namespace zel
