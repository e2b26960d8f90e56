/*
 * Clears a scene's action buttons and notifications by destroying each one outright, with no fade
 * or slide.
 */
#include "game/EndPanelControls.h"

#include "engine/Scene.h"
#include "game/ActionButtons.h"
#include "game/Action_Notification_Base.h"

namespace zel {

void RemoveGameControls(Scene& scene) {
  for (Action_Background_Button* b : scene.All<Action_Background_Button>()) b->Destroy();
  for (Action_Notification_Base* n : scene.All<Action_Notification_Base>()) n->Destroy();
}

}  // namespace zel
