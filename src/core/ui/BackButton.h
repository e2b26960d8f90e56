#pragma once
#include "core/ui/KitButton.h"

namespace zel {

// A plain button drawn with its art, grey while pressed. Subclasses give OnClick.
class BackButton : public KitButton {};

}  // namespace zel
