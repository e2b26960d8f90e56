#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/Assets.h"
#include "engine/Logger.h"

struct Mix_Chunk;

namespace zel {

// Sound effects and looping music through SDL_mixer. When no audio device opens (a
// machine without sound), every call quietly does nothing and the game runs on.
class Audio {
 public:
  Audio(Assets& assets, Logger& log, bool try_open = true);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool available() const { return open_; }
  // Starts a sound; returns its handle, or -1 when it cannot play.
  int Play(const std::string& name, bool loop);
  void Stop(int handle);
  // Stops every playing copy of a sound (the map music when a game room opens).
  void StopAllNamed(const std::string& name);
  bool IsPlaying(int handle) const;
  // Handles of sounds that may still be playing; a finished sound's handle is forgotten
  // when its channel plays the next sound.
  int tracked_handles() const { return static_cast<int>(handle_channel_.size()); }
  // Every start (the last 10000 at least), for tests: sound name and whether it loops.
  const std::vector<std::pair<std::string, bool>>& started() const { return started_; }

 private:
  Mix_Chunk* Chunk(const std::string& name);
  // Without a device nothing loads, so a missing sound file is looked for here instead.
  void CheckFileOnce(const std::string& name);
  void ForgetChannel(int channel);

  Assets& assets_;
  Logger& log_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<std::pair<std::string, bool>> started_;
  int next_handle_ = 0;
  std::map<int, int> handle_channel_;
  std::map<int, std::string> handle_name_;
  std::set<std::string> checked_;
};

}  // namespace zel
