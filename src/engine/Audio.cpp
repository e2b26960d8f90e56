#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

namespace zel {

Audio::Audio(Assets& assets, Logger& log, bool try_open) : assets_(assets), log_(log) {
  if (!try_open) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Info(std::string("no audio: ") + SDL_GetError());
    return;
  }
  // SDL_mixer counts its openings, so two game contexts in one process share the device.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.Info(std::string("no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(24);
  open_ = true;
}

Audio::~Audio() {
  if (!open_) return;
  for (auto& [h, ch] : handle_channel_) Mix_HaltChannel(ch);
  for (auto& [n, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Audio::Chunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(assets_.SoundFile(name).string().c_str());
  if (!c) assets_.LogMissingOnce("sound " + name);
  chunks_[name] = c;
  return c;
}

void Audio::CheckFileOnce(const std::string& name) {
  if (!checked_.insert(name).second) return;
  std::error_code ec;
  if (!std::filesystem::exists(assets_.SoundFile(name), ec))
    assets_.LogMissingOnce("sound " + name);
}

void Audio::ForgetChannel(int channel) {
  for (auto it = handle_channel_.begin(); it != handle_channel_.end();) {
    if (it->second == channel) {
      handle_name_.erase(it->first);
      it = handle_channel_.erase(it);
    } else {
      ++it;
    }
  }
}

int Audio::Play(const std::string& name, bool loop) {
  // The record is for tests; a long desktop session keeps only its recent part.
  if (started_.size() > 20000) started_.erase(started_.begin(), started_.begin() + 10000);
  started_.emplace_back(name, loop);
  if (!open_) {
    CheckFileOnce(name);
    return -1;
  }
  Mix_Chunk* c = Chunk(name);
  if (!c) return -1;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0) return -1;
  // SDL_mixer only hands out a free channel: whatever sound had it before is over, and its
  // handle must neither grow the maps nor reach the new sound.
  ForgetChannel(ch);
  int handle = ++next_handle_;
  handle_channel_[handle] = ch;
  handle_name_[handle] = name;
  return handle;
}

void Audio::Stop(int handle) {
  auto it = handle_channel_.find(handle);
  if (it == handle_channel_.end()) return;
  if (open_) Mix_HaltChannel(it->second);
  handle_channel_.erase(it);
  handle_name_.erase(handle);
}

void Audio::StopAllNamed(const std::string& name) {
  std::vector<int> handles;
  for (const auto& [h, n] : handle_name_)
    if (n == name) handles.push_back(h);
  for (int h : handles) Stop(h);
}

bool Audio::IsPlaying(int handle) const {
  auto it = handle_channel_.find(handle);
  return open_ && it != handle_channel_.end() && Mix_Playing(it->second);
}

}  // namespace zel
