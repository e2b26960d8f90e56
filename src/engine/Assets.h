#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Logger.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace zel {

// What the game knows about a sprite before any pixel is drawn: its size in scene units,
// its origin and its frames (one SVG file per frame).
struct SpriteInfo {
  double width = 0, height = 0;
  double origin_x = 0, origin_y = 0;
  int frame_count = 0;
  // Art without transparent pixels can be copied without blending, which is much faster
  // for full-screen art on the software renderer.
  bool opaque = false;
  std::vector<std::filesystem::path> files;
};

struct FontInfo {
  std::filesystem::path file;
  std::filesystem::path fallback;  // used for a text with a glyph the main face lacks
  double size = 32;                // scene units
};

// Sprites, fonts and sounds by name. Art is SVG under <root>/art, rendered at load for the
// display's scale; a missing asset logs one line and is then ignored.
//
// Scenes of different widths draw at different pixel scales (the game room is narrower than
// the maps), so textures are kept per scale: changing scene only switches which set is in
// use, and art made for a scene survives a visit to another one. Drawing a texture at the
// scale it was made for is also the cheapest and sharpest copy the renderer does.
class Assets {
 public:
  Assets(std::filesystem::path root, Logger& log);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // --- sprites ---
  const SpriteInfo* Sprite(const std::string& name);
  bool HasSprite(const std::string& name) { return Sprite(name) != nullptr; }
  // Binds the renderer textures are made for and the pixels per scene unit. Another
  // renderer drops every texture; another scale keeps them for when it comes back.
  void BindRenderer(SDL_Renderer* renderer, double scale);
  SDL_Renderer* renderer() const { return renderer_; }
  double scale() const { return scale_; }
  // Width in pixels of what the bound renderer draws to (0 with none).
  int OutputWidth() const;
  // The texture of one frame at the bound scale (made on first use), or nullptr.
  SDL_Texture* Texture(const std::string& name, int frame);
  // Makes every frame of a sprite at a scale now, so no later frame pays for it, and
  // returns the textures made (0 when it was warm already). A name without art is left for
  // the draw that asks for it to report.
  int Warm(const std::string& name, double scale);
  // Lets go of a sprite's textures at every scale (made again if it is drawn after all).
  void Release(const std::string& name);
  // Textures made from art so far (each is one rasterisation of one frame at one scale).
  int rasterised() const { return rasterised_; }

  // --- pictures made from downloaded bytes ---
  // Makes a one-frame sprite of this name, one scene unit a pixel and its origin at the
  // centre, from the bytes of a PNG or JPEG (see DecodePicture). False, with a log line,
  // for anything that is no such picture; the name then stays as it was.
  bool AddPicture(const std::string& name, std::string_view bytes);
  void RemovePicture(const std::string& name);
  bool HasPicture(const std::string& name) const { return pictures_.count(name) > 0; }

  // --- fonts ---
  void RegisterFont(const std::string& name, FontInfo info);
  bool HasFont(const std::string& name) const { return fonts_.count(name) > 0; }
  const FontInfo* Font(const std::string& name) const;
  // The face of a font opened at a pixel size; `for_text` picks the fallback when needed.
  TTF_Font* Face(const std::string& name, int pixel_size, const std::string& for_text);
  // Width of one line of text in scene units at the font's own size.
  double TextWidth(const std::string& font, const std::string& text);
  double LineHeight(const std::string& font);

  // --- sounds ---
  std::filesystem::path SoundFile(const std::string& name) const;

  void LogMissingOnce(const std::string& what);

 private:
  struct FaceKey {
    std::string file;
    int size;
    bool operator<(const FaceKey& o) const {
      return file != o.file ? file < o.file : size < o.size;
    }
  };
  using TextureSet = std::map<std::pair<std::string, int>, SDL_Texture*>;
  TTF_Font* OpenFace(const std::filesystem::path& file, int size);
  const SpriteInfo* FindSprite(const std::string& name);
  SDL_Texture* Rasterise(const SpriteInfo& info, int frame, double scale);
  TextureSet& SetFor(double scale);
  void DropTextures();
  void LoadSpriteMetadata();
  std::unique_ptr<SpriteInfo> ScanSprite(const std::string& name);

  std::filesystem::path root_;
  Logger& log_;
  SDL_Renderer* renderer_ = nullptr;
  double scale_ = 1;
  bool metadata_loaded_ = false;
  std::map<std::string, std::pair<double, double>> origins_;
  std::set<std::string> opaque_;
  std::unordered_map<std::string, std::unique_ptr<SpriteInfo>> sprites_;
  std::set<std::string> missing_;
  // Scales are keyed in millionths so that the same width always finds the same set.
  std::map<long long, TextureSet> textures_;
  TextureSet* current_ = nullptr;
  int rasterised_ = 0;
  // Decoded pixels of the pictures, kept so their textures can be made again for another
  // renderer or scale.
  std::map<std::string, SDL_Surface*> pictures_;
  std::map<std::string, FontInfo> fonts_;
  std::map<FaceKey, TTF_Font*> faces_;
  bool ttf_ready_ = false;
};

}  // namespace zel
