/*
 * Resolves names to sprite sizes, textures, font faces and sound paths. Sprite lookups go through
 * FindSprite, which tries pictures made from bytes before the art on disk; Texture then makes the
 * frame for the bound scale and keeps it in that scale's set. Sprite data, textures and faces are
 * cached, failures included, so a missing file is not tried again on each draw. BindRenderer has
 * to run before Texture or Warm can make anything. Text is measured at the font's own size, which
 * keeps layout independent of the display.
 */
#include "engine/Assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>

#include "engine/PictureDecode.h"
#include "engine/Utf8.h"

namespace zel {

namespace fs = std::filesystem;

Assets::Assets(fs::path root, Logger& log) : root_(std::move(root)), log_(log) {
  if (TTF_Init() == 0) {
    ttf_ready_ = true;
  } else {
    log_.Error(std::string("font engine did not start: ") + TTF_GetError());
  }
}

// Textures go first and need their renderer still alive, because SDL frees a renderer's textures
// along with it. Faces have to be closed before TTF_Quit shuts the font library down.
Assets::~Assets() {
  DropTextures();
  for (auto& [k, f] : faces_)
    if (f) TTF_CloseFont(f);
  for (auto& [k, p] : pictures_) SDL_FreeSurface(p.surface);
  if (ttf_ready_) TTF_Quit();
}

// The whole message is the key, so "sprite x" and "font x" each get their own line, while the same
// name asked for on every frame logs once.
void Assets::LogMissingOnce(const std::string& what) {
  if (missing_.insert(what).second) log_.Warn("missing asset: " + what);
}

void Assets::LoadSpriteMetadata() {
  // Set before the directory check, so a missing art folder is not searched again for each new
  // sprite.
  metadata_loaded_ = true;
  std::error_code ec;
  fs::path dir = root_ / "art";
  if (!fs::is_directory(dir, ec)) return;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".ini") continue;
    std::ifstream in(entry.path());
    std::string line, section;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
        section = line.substr(1, line.size() - 2);
        continue;
      }
      auto eq = line.find('=');
      if (eq == std::string::npos || section.empty()) continue;
      // Keys are not trimmed: "origin_x=12" is read, while "origin_x =12" yields a key with a
      // trailing space that matches nothing.
      std::string key = line.substr(0, eq);
      double value = std::atof(line.c_str() + eq + 1);
      // NAN stands for "not given", so a section that sets only origin_x leaves origin_y to the
      // centre default in ScanSprite. An existing entry is kept, which lets the two keys arrive on
      // separate lines.
      auto& o = origins_.try_emplace(section, std::make_pair(NAN, NAN)).first->second;
      if (key == "origin_x") o.first = value;
      if (key == "origin_y") o.second = value;
      if (key == "opaque" && value == 1) opaque_.insert(section);
    }
  }
}

namespace {
// Reads the intrinsic size of an SVG from its width/height (or viewBox) attributes.
bool SvgSize(const fs::path& file, double& w, double& h) {
  std::ifstream in(file);
  if (!in) return false;
  // Only the first 4096 bytes are searched, so the <svg tag and its size attributes have to lie
  // within them.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  auto svg = head.find("<svg");
  if (svg == std::string::npos) return false;
  auto end = head.find('>', svg);
  std::string tag = head.substr(svg, end == std::string::npos ? std::string::npos : end - svg);
  std::smatch m;
  // The leading \s keeps stroke-width from passing for width. A unit after the number is ignored:
  // width="24px" reads as 24.
  static const std::regex kW(R"(\swidth\s*=\s*"([0-9.]+))"), kH(R"(\sheight\s*=\s*"([0-9.]+))");
  static const std::regex kBox(
      R"(viewBox\s*=\s*"\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
  if (std::regex_search(tag, m, kW)) w = std::stod(m[1]);
  if (std::regex_search(tag, m, kH)) h = std::stod(m[1]);
  // One missing side is enough to take both from the viewBox, so the two stay in proportion: "0 0
  // 64 48" gives 64 by 48.
  if ((w <= 0 || h <= 0) && std::regex_search(tag, m, kBox)) {
    w = std::stod(m[1]);
    h = std::stod(m[2]);
  }
  return w > 0 && h > 0;
}
}  // namespace

// A single name.svg wins over numbered frames. Otherwise name_f0.svg, name_f1.svg and so on are
// taken until the first gap, so with f0, f1 and f3 on disk the sprite has two frames. The first
// frame's size stands for all of them.
std::unique_ptr<SpriteInfo> Assets::ScanSprite(const std::string& name) {
  if (!metadata_loaded_) LoadSpriteMetadata();
  auto info = std::make_unique<SpriteInfo>();
  std::error_code ec;
  fs::path single = root_ / "art" / (name + ".svg");
  if (fs::exists(single, ec)) {
    info->files.push_back(single);
  } else {
    for (int f = 0;; ++f) {
      fs::path p = root_ / "art" / (name + "_f" + std::to_string(f) + ".svg");
      if (!fs::exists(p, ec)) break;
      info->files.push_back(p);
    }
  }
  if (info->files.empty()) return nullptr;
  if (!SvgSize(info->files.front(), info->width, info->height)) {
    log_.Warn("sprite " + name + " has no readable size");
    return nullptr;
  }
  info->frame_count = static_cast<int>(info->files.size());
  info->origin_x = info->width / 2;
  info->origin_y = info->height / 2;
  info->opaque = opaque_.count(name) > 0;
  auto o = origins_.find(name);
  if (o != origins_.end()) {
    if (!std::isnan(o->second.first)) info->origin_x = o->second.first;
    if (!std::isnan(o->second.second)) info->origin_y = o->second.second;
  }
  return info;
}

// A null result is stored too, so art added to the folder after the first lookup is not noticed.
// The unique_ptr keeps a returned art pointer valid when the map grows; a picture's pointer lasts
// only until RemovePicture.
const SpriteInfo* Assets::FindSprite(const std::string& name) {
  if (auto p = pictures_.find(name); p != pictures_.end()) return &p->second.info;
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second.get();
  auto info = ScanSprite(name);
  auto* raw = info.get();
  sprites_[name] = std::move(info);
  return raw;
}

const SpriteInfo* Assets::Sprite(const std::string& name) {
  const SpriteInfo* info = FindSprite(name);
  if (!info) LogMissingOnce("sprite " + name);
  return info;
}

void Assets::DropTextures() {
  for (auto& [scale, set] : textures_)
    for (auto& [k, t] : set)
      if (t) SDL_DestroyTexture(t);
  textures_.clear();
  current_ = nullptr;
}

Assets::TextureSet& Assets::SetFor(double scale) {
  // Rounding absorbs tiny floating-point differences: 1.25 becomes key 1250000, and so does
  // 1.2500000001.
  return textures_[std::llround(scale * 1e6)];
}

void Assets::BindRenderer(SDL_Renderer* renderer, double scale) {
  if (renderer == renderer_ && current_ && std::abs(scale - scale_) < 1e-9) return;
  // Textures belong to the renderer that made them, so none can be carried over. This also clears
  // current_, which is set again below.
  if (renderer != renderer_) DropTextures();
  renderer_ = renderer;
  scale_ = scale;
  // Map nodes do not move, so this pointer stays good when Warm adds sets for other scales.
  current_ = &SetFor(scale);
}

int Assets::OutputWidth() const {
  int w = 0, h = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = 0;
  return w;
}

SDL_Texture* Assets::Rasterise(const SpriteInfo& info, int f, double scale) {
  // Rounded to whole pixels and never below one: a width of 33 at scale 1.5 is 49.5 and becomes
  // 50, and tiny art still gets a texture.
  int wpx = std::max(1, static_cast<int>(std::lround(info.width * scale)));
  int hpx = std::max(1, static_cast<int>(std::lround(info.height * scale)));
  SDL_Texture* tex = nullptr;
  SDL_RWops* rw = SDL_RWFromFile(info.files[f].string().c_str(), "rb");
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, wpx, hpx) : nullptr;
  // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
  if (rw) SDL_RWclose(rw);
  if (surface) {
    ++rasterised_;
    tex = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  if (!tex) LogMissingOnce("art file " + info.files[f].string());
  return tex;
}

SDL_Texture* Assets::Texture(const std::string& name, int frame) {
  if (!renderer_ || !current_) return nullptr;
  auto key = std::make_pair(name, frame);
  auto it = current_->find(key);
  if (it != current_->end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (auto p = pictures_.find(name); p != pictures_.end()) {
    tex = SDL_CreateTextureFromSurface(renderer_, p->second.surface);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    (*current_)[key] = tex;
    return tex;
  }
  const SpriteInfo* info = Sprite(name);
  if (info && info->frame_count > 0) {
    // The second modulo handles negative frames: with 4 frames, -1 gives -1 + 4 = 3, and 5 gives 1
    // + 4 = 5, then 1.
    int f = ((frame % info->frame_count) + info->frame_count) % info->frame_count;
    // A frame number out of range is the frame it wraps to; only that one is kept.
    if (f != frame) return Texture(name, f);
    tex = Rasterise(*info, f, scale_);
  }
  (*current_)[key] = tex;
  return tex;
}

int Assets::Warm(const std::string& name, double scale) {
  // Pictures from bytes are made on first draw: they have no art file to rasterise.
  if (!renderer_ || scale <= 0 || pictures_.count(name) > 0) return 0;
  const SpriteInfo* info = FindSprite(name);
  if (!info) return 0;
  TextureSet& set = SetFor(scale);
  int made = 0;
  for (int f = 0; f < info->frame_count; ++f) {
    auto key = std::make_pair(name, f);
    if (set.count(key) > 0) continue;
    // Stored even when null, so a frame that failed is not tried again until Release removes its
    // entry.
    set[key] = Rasterise(*info, f, scale);
    ++made;
  }
  return made;
}

void Assets::Release(const std::string& name) {
  for (auto& [scale, set] : textures_) {
    // Keys sort by name and then frame, so the lowest possible int finds the name's first entry
    // and the loop ends at the next name.
    auto it = set.lower_bound(std::make_pair(name, std::numeric_limits<int>::min()));
    while (it != set.end() && it->first.first == name) {
      if (it->second) SDL_DestroyTexture(it->second);
      it = set.erase(it);
    }
  }
}

bool Assets::AddPicture(const std::string& name, std::string_view bytes) {
  // Decoded before the old picture is touched, so refused bytes leave it in place.
  SDL_Surface* surface = DecodePicture(bytes);
  if (!surface) {
    log_.Warn("picture " + name + " refused: not a whole PNG or JPEG of 1 to " +
              std::to_string(kMaxPictureSide) + " pixels a side");
    return false;
  }
  RemovePicture(name);
  Picture& p = pictures_[name];
  p.surface = surface;
  p.info.width = surface->w;
  p.info.height = surface->h;
  p.info.frame_count = 1;
  return true;
}

void Assets::SetPictureOrigin(const std::string& name, double origin_x, double origin_y) {
  auto p = pictures_.find(name);
  if (p == pictures_.end()) return;
  p->second.info.origin_x = origin_x;
  p->second.info.origin_y = origin_y;
}

void Assets::RemovePicture(const std::string& name) {
  auto p = pictures_.find(name);
  if (p == pictures_.end()) return;
  // Textures made from the old pixels have to go too, or Texture would keep returning them for a
  // new picture of the same name.
  Release(name);
  SDL_FreeSurface(p->second.surface);
  pictures_.erase(p);
}

void Assets::RegisterFont(const std::string& name, FontInfo info) {
  fonts_[name] = std::move(info);
}

const FontInfo* Assets::Font(const std::string& name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? nullptr : &it->second;
}

TTF_Font* Assets::OpenFace(const fs::path& file, int size) {
  if (!ttf_ready_) return nullptr;
  FaceKey key{file.string(), size};
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file.string().c_str(), size);
  if (!f) LogMissingOnce("font file " + file.string());
  faces_[key] = f;
  return f;
}

// One glyph missing from the main face moves the whole text to the fallback, so a line never mixes
// two faces. ASCII is not checked, and the main face is kept when the fallback will not open.
TTF_Font* Assets::Face(const std::string& name, int pixel_size, const std::string& for_text) {
  const FontInfo* info = Font(name);
  if (!info) {
    LogMissingOnce("font " + name);
    return nullptr;
  }
  pixel_size = std::max(1, pixel_size);
  TTF_Font* main = OpenFace(info->file, pixel_size);
  if (!main || info->fallback.empty() || for_text.empty()) return main;
  for (char32_t cp : DecodeUtf8(for_text)) {
    if (cp < 0x80) continue;
    if (!TTF_GlyphIsProvided32(main, static_cast<Uint32>(cp))) {
      TTF_Font* fb = OpenFace(info->fallback, pixel_size);
      return fb ? fb : main;
    }
  }
  return main;
}

double Assets::TextWidth(const std::string& font, const std::string& text) {
  const FontInfo* info = Font(font);
  if (!info || text.empty()) return 0;
  int px = static_cast<int>(std::lround(info->size));
  TTF_Font* face = Face(font, px, text);
  if (!face) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
  // Faces open at whole pixel sizes, so the width is scaled back: size 20.5 opens at 21, and 210
  // measured pixels become 205 units.
  return w * (info->size / px);
}

double Assets::LineHeight(const std::string& font) {
  const FontInfo* info = Font(font);
  if (!info) return 0;
  int px = static_cast<int>(std::lround(info->size));
  // Empty text skips the fallback test, so line height comes from the main face whatever is
  // written.
  TTF_Font* face = Face(font, px, "");
  if (!face) return info->size;
  return TTF_FontLineSkip(face) * (info->size / px);
}

fs::path Assets::SoundFile(const std::string& name) const {
  return root_ / "sounds" / (name + ".wav");
}

}  // namespace zel
