#pragma once

namespace zel {

class Game;

// The back key over a visible sign-in overlay: hides both sign-in overlays and lets the
// connection popup that the hidden sign-in would raise pass once. Nothing without one.
void HideSignInOverlaysByBackKey(Game& game);

}  // namespace zel
