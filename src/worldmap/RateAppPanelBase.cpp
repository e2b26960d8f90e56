/*
 * Runs a panel's life from one alpha: OnCreate makes the buttons through CreateButtons, OnStep
 * fades them with the panel, and after Close it destroys the panel at alpha 0, which takes the
 * buttons along through OnDestroy.
 */
#include "worldmap/RateAppPanelBase.h"

#include <algorithm>

#include "core/Utilities.h"

namespace zel {

void RateAppPanelBase::OnCreate() {
  depth = kDepth;
  alpha = 0;
  CreateButtons();
  SyncButtonsAlpha();
}

void RateAppPanelBase::SyncButtonsAlpha() {
  // A button already gone gives null and is skipped.
  for (const Handle<Object>& b : {accept_, decline_})
    if (Object* o = b.get()) o->alpha = alpha;
}

void RateAppPanelBase::Close() {
  apear_animation = 0;
  disapear_animation = 1;
}

void RateAppPanelBase::OnStep() {
  const double dt = delta_time_sec(game());
  if (apear_animation) {
    alpha = std::min(1.0, alpha + alpha_speed * dt);
    SyncButtonsAlpha();
    if (alpha >= 1) apear_animation = 0;
  } else if (disapear_animation) {
    alpha = std::max(0.0, alpha - alpha_speed * dt);
    SyncButtonsAlpha();
    if (alpha <= 0) Destroy();
  }
}

void RateAppPanelBase::OnDestroy() {
  for (const Handle<Object>& b : {accept_, decline_})
    if (Object* o = b.get()) o->Destroy();
}

}  // namespace zel
