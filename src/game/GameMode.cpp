#include "game/GameMode.h"

#include "game/SeatActionState.h"

namespace zel {

GameMode DetectGameMode(const Globals& g) {
  // The order matters: a stale `players` list must not turn a level into a hot-seat game.
  if (g.currentBotType != -1) return GameMode::SinglePlayer;
  if (g.players.empty()) return GameMode::None;
  if (g.roomIdInternet == -1) return GameMode::HotSeat;
  if (g.reconectInternetMode == 0) return GameMode::WebMode;
  return GameMode::FacebookGame;
}

bool IsMultiplayer(const Globals& g) {
  return !g.players.empty();
}

bool IsOnline(const Globals& g) {
  return g.roomIdInternet != -1;
}

int SentencesToWinLevel(const Globals& g, int bot_type) {
  switch (bot_type) {
    case BotType::MiniBoss:
      return g.MiniBossNumberOfQuestions;
    case BotType::Boss:
      return g.BossNumberOfQuestions;
    default:
      return g.NormalMapNumberOfQuestions;
  }
}

}  // namespace zel
