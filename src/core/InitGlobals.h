#pragma once

namespace zel {

class Game;

// Gives every setting and run-state value its start value, loads the preferences and the
// content, and creates the long-lived services. Run once per start by LoadingController.
void InitGlobals(Game& game);

// The desktop build's fixed test identity.
inline constexpr const char* kDesktopPlayerId = "22222";
inline constexpr const char* kDesktopPlayerName = "DESKTOP2";

// 1 while the contest's last day is today or later.
int ContestEnabledOn(int year, int month, int day);

}  // namespace zel
