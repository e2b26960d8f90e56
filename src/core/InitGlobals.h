#pragma once

namespace zel {

class Game;

// Gives every setting and run-state value its start value, loads the preferences and the
// content, and creates the long-lived services. Run once per start by LoadingController.
void InitGlobals(Game& game);

// 1 while the contest's last day is today or later.
int ContestEnabledOn(int year, int month, int day);

}  // namespace zel
