#pragma once

namespace zel {

// A seat's latest action, written into `Player::state` by whoever acts for the seat (the
// widgets, a bot's step, a network replay). The numbers travel in online move records too,
// so they must never change.
namespace SeatActionState {
inline constexpr int ReplayStarted = -5;
inline constexpr int Stopped = -2;
inline constexpr int TurnStarted = -1;
inline constexpr int BuyVowelRequested = 1;
inline constexpr int VowelPicked = 2;
inline constexpr int SolveRequested = 3;
inline constexpr int SolutionSubmitted = 4;
inline constexpr int WheelStopped = 5;
inline constexpr int ConsonantPicked = 6;
inline constexpr int TurnPassed = 7;
inline constexpr int SpinRequested = 8;
inline constexpr int VowelsKeyboardClosed = 9;
inline constexpr int SolvingKeyboardClosed = 10;
inline constexpr int LetterReportClosed = 11;
}  // namespace SeatActionState

// The kind of a single-player level; -1 (no value here) means no single-player game.
namespace BotType {
inline constexpr int Normal = 1;
inline constexpr int MiniBoss = 2;
inline constexpr int Boss = 3;
}  // namespace BotType

}  // namespace zel
