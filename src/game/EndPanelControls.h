#pragma once

namespace zel {

class Scene;

// While an end panel is up nothing of the game may act or show: every action button and
// every notification (the waiting animation too) goes at once.
void RemoveGameControls(Scene& scene);

}  // namespace zel
