#pragma once

namespace zel {

class Game;

// Asks the location-data partner to start; it keeps no memory of earlier starts.
void StartConsentedServices(Game& game);
// The consent gate of every map entry: a language without partners starts the partner at
// once; otherwise the consent panel opens until the player has agreed.
void TryToShowRODO(Game& game);
// The last agreement page was agreed: the partner starts and the consent is saved.
void OnRodoAccepted(Game& game);
// The consent is withdrawn and saved; what was started keeps running.
void OnRodoWithhold(Game& game);

}  // namespace zel
