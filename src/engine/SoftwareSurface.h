#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace zel {

// A drawing surface with no display: SDL's software renderer over an RGBA surface.
class SoftwareSurface {
 public:
  SoftwareSurface(int width, int height);
  ~SoftwareSurface();
  SoftwareSurface(const SoftwareSurface&) = delete;
  SoftwareSurface& operator=(const SoftwareSurface&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace zel
