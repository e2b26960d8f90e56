#pragma once

namespace zel {

class Game;

// Registers the privacy-consent flow and the options banner with a fresh context.
void RegisterAdsModule(Game& game);

}  // namespace zel
