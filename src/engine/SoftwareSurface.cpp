/*
 * Pairs an SDL surface with a software renderer that draws into it; either stays null if SDL
 * cannot create it.
 */
#include "engine/SoftwareSurface.h"

#include <SDL.h>

namespace zel {

SoftwareSurface::SoftwareSurface(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

SoftwareSurface::~SoftwareSurface() {
  // The renderer draws into the surface, so it must go first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace zel
