#pragma once
#include "core/GameObject.h"

namespace zel {

// Common base of the kit's widgets. It adds nothing that shows; it marks the object as a
// widget of the kit.
class ui_defaults : public GameObject {};

}  // namespace zel
