#pragma once

namespace zel {

// The rectangle of the scene that is shown (scene units) and the window it is drawn to.
struct View {
  double x = 0, y = 0;  // top-left in scene units; y is the "view top" that scrolling moves
  double w = 1080, h = 1920;
  int port_w = 480, port_h = 854;  // pixels
  double Scale() const { return w > 0 ? port_w / w : 1.0; }
};

}  // namespace zel
