/*
 * Checks that each started sound gets its own handle and that a handle is harmless once its sound
 * has ended. The WAV files are generated into a scratch directory, played through Audio and waited
 * for in real time. Without an audio device the test is skipped.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "support/Harness.h"

namespace zel::test {

namespace {

// A mono 16-bit WAV of the given length: a quiet square wave.
void WriteWav(const std::filesystem::path& file, double seconds) {
  // Two bytes per sample: 0.005 seconds gives 220 samples, 440 data bytes and a RIFF size of 476.
  const std::uint32_t samples = static_cast<std::uint32_t>(seconds * 44100);
  std::string out = "RIFF";
  // WAV numbers are little-endian, so the lowest byte goes out first.
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put(36 + samples * 2, 4);
  out += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(44100, 4), put(88200, 4), put(2, 2), put(16, 2);
  out += "data";
  put(samples * 2, 4);
  // 0xF830 is -2000 in 16 bits. The sign flips every 50 samples, which makes 441 Hz.
  for (std::uint32_t i = 0; i < samples; ++i) put((i / 50) % 2 ? 2000 : 0xF830, 2);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << out;
}

bool WaitUntilSilent(const Audio& audio, const std::vector<int>& handles) {
  for (int ms = 0; ms < 3000; ms += 10) {
    bool any = false;
    for (int h : handles) any = any || audio.IsPlaying(h);
    if (!any) return true;
    SDL_Delay(10);
  }
  return false;
}

}  // namespace

TEST(Audio, FinishedSoundsAreForgottenAndTheirHandlesCannotStopALaterSound) {
  ScratchDir dir;
  WriteWav(dir.path() / "sounds" / "Blip.wav", 0.005);
  // Long enough to be still playing during the checks at the end.
  WriteWav(dir.path() / "sounds" / "Hum.wav", 2.0);
  Logger log;
  Assets assets(dir.path(), log);
  Audio audio(assets, log, true);
  if (!audio.available()) GTEST_SKIP() << "no audio device, not even the dummy one";

  std::set<int> handles;
  // 6 * 20 = 120 starts, far above the 24 handles that may remain tracked.
  for (int round = 0; round < 6; ++round) {
    std::vector<int> batch;
    for (int i = 0; i < 20; ++i) batch.push_back(audio.Play("Blip", false));
    for (int h : batch) {
      ASSERT_GT(h, 0);
      handles.insert(h);
    }
    ASSERT_TRUE(WaitUntilSilent(audio, batch));
  }
  EXPECT_EQ(handles.size(), 120u) << "every start gets a handle of its own";
  EXPECT_LE(audio.tracked_handles(), 24) << "no more than one handle per mixer channel";

  // A finished sound's old handle must not reach what now plays on its channel.
  const int blip = audio.Play("Blip", false);
  ASSERT_TRUE(WaitUntilSilent(audio, {blip}));
  const int hum = audio.Play("Hum", false);
  EXPECT_TRUE(audio.IsPlaying(hum));
  EXPECT_FALSE(audio.IsPlaying(blip));
  audio.Stop(blip);
  EXPECT_TRUE(audio.IsPlaying(hum));
  audio.Stop(hum);
  EXPECT_FALSE(audio.IsPlaying(hum));
  EXPECT_EQ(log.CountContaining("missing asset"), 0);
}

}  // namespace zel::test
