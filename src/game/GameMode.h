#pragma once
#include "core/Globals.h"

namespace zel {

// The four kinds of game, told apart only by the mode globals the starter filled in.
// `None` is a room entered with neither a bot type nor any seat entry.
enum class GameMode { SinglePlayer, HotSeat, WebMode, FacebookGame, None };

GameMode DetectGameMode(const Globals& g);
// `players` holds at least one seat entry (hot seat and both online kinds).
bool IsMultiplayer(const Globals& g);
// A server room is set (web mode and Facebook games).
bool IsOnline(const Globals& g);
// The sentences a single-player level needs, by bot type; 1 for anything else.
int SentencesToWinLevel(const Globals& g, int bot_type);

}  // namespace zel
