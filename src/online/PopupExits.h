#pragma once

namespace zel {

// The multiplayer menu takes this on, so the connection popup's OK can return it to its
// mode buttons without knowing the menu's class; a scene without one is skipped.
class ReturnsToModeSelection {
 public:
  virtual ~ReturnsToModeSelection() = default;
  virtual void BackToModeSelection() = 0;
};

}  // namespace zel
