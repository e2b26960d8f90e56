// Writes the game's sounds as 16-bit mono PCM WAV files into one folder.
//
//   zel_synth <output folder>
//
// Every sound is built from a few plain voices (sine, triangle, soft square, noise) with
// envelopes. The noise comes from fixed-seed generators, so every run writes the same
// bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

int Samples(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

// Equal temperament, A4 = 440 Hz; n counts semitones from A4.
double Note(int n) {
  return 440.0 * std::pow(2.0, n / 12.0);
}
// Semitone offsets from A4 of the notes the tunes use.
// clang-format off
enum : int {
  C3 = -21, D3 = -19, E3 = -17, F3 = -16, G3 = -14, A3 = -12, B3 = -10,
  C4 = -9, D4 = -7, E4 = -5, F4 = -4, Fs4 = -3, G4 = -2, A4 = 0, B4 = 2,
  C5 = 3, D5 = 5, E5 = 7, F5 = 8, Fs5 = 9, G5 = 10, A5 = 12, B5 = 14,
  C6 = 15, D6 = 17, E6 = 19, G6 = 22, B6 = 26, C7 = 27,
};
// clang-format on

// xorshift32 with a fixed seed per sound.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;  // [-1, 1)
  }

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Triangle, SoftSquare, Bell };

double Osc(Wave w, double phase) {  // phase in cycles
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * kPi * p);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::abs(p - 0.5);
    case Wave::SoftSquare:  // odd harmonics only, rolled off: a rounded square
      return (std::sin(2 * kPi * p) + std::sin(6 * kPi * p) / 3 + std::sin(10 * kPi * p) / 8) * 0.8;
    case Wave::Bell:  // a fundamental with a quieter octave and an inharmonic shimmer
      return std::sin(2 * kPi * p) * 0.7 + std::sin(4 * kPi * p) * 0.2 +
             std::sin(2 * kPi * p * 2.76) * 0.1;
  }
  return 0;
}

// Attack, then an exponential fall with the given time constant, and a short release
// at the end so no note stops with a click.
double Envelope(double t, double length, double attack, double decay, double release = 0.01) {
  if (t < 0 || t >= length) return 0;
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double d = decay > 0 ? std::exp(-(t - std::min(t, attack)) / decay) : 1.0;
  release = std::min(release, length / 4);
  double r = std::min(1.0, (length - t) / release);
  return a * d * r;
}

struct Tone {
  double start = 0;     // seconds
  double length = 0.2;  // seconds
  double freq = 440;
  double end_freq = 0;  // 0: steady pitch; else slides there over the note
  double gain = 0.5;
  Wave wave = Wave::Sine;
  double attack = 0.005;
  double decay = 0.15;    // time constant of the fall; 0 holds the level
  double vibrato = 0;     // depth as a fraction of the pitch, at 5.5 Hz
  double release = 0.01;  // fade at the very end of the note
};

// Adds a tone. With wrap, samples past the end go round to the start, which is how a
// loop stays seamless: the tail of its last notes sounds under its first ones.
void Add(Buffer& out, const Tone& tone, bool wrap = false) {
  const int first = Samples(tone.start);
  const int count = Samples(tone.length);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = tone.freq;
    if (tone.end_freq > 0) f = tone.freq * std::pow(tone.end_freq / tone.freq, t / tone.length);
    if (tone.vibrato > 0) f *= 1.0 + tone.vibrato * std::sin(2 * kPi * 5.5 * t);
    phase += f / kRate;
    double v = Osc(tone.wave, phase) * tone.gain *
               Envelope(t, tone.length, tone.attack, tone.decay, tone.release);
    int at = first + i;
    if (wrap) at %= static_cast<int>(out.size());
    if (at >= 0 && at < static_cast<int>(out.size())) out[at] += v;
  }
}

// A burst of noise through a one-pole low-pass (cutoff in Hz) with the tone's envelope.
void AddNoise(Buffer& out, double start, double length, double gain, double cutoff, double decay,
              std::uint32_t seed) {
  Noise noise(seed);
  const double k = 1.0 - std::exp(-2 * kPi * cutoff / kRate);
  double lp = 0;
  const int first = Samples(start);
  const int count = Samples(length);
  for (int i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    lp += k * (noise.Next() - lp);
    int at = first + i;
    if (at < static_cast<int>(out.size())) out[at] += lp * gain * Envelope(t, length, 0.002, decay);
  }
}

// Scales the sound so its loudest sample sits at `peak` of full scale.
void Normalize(Buffer& b, double peak) {
  double max = 0;
  for (double v : b) max = std::max(max, std::abs(v));
  if (max <= 0) return;
  for (double& v : b) v *= peak / max;
}

// --- the sounds ---

Buffer ClickSound() {
  Buffer b(Samples(0.07));
  Add(b, {.length = 0.05,
          .freq = 1750,
          .end_freq = 1100,
          .gain = 0.6,
          .attack = 0.001,
          .decay = 0.012});
  AddNoise(b, 0, 0.02, 0.35, 6000, 0.004, 11);
  Normalize(b, 0.55);
  return b;
}

Buffer StartupJingle() {
  Buffer b(Samples(1.9));
  const int notes[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i)
    Add(b, {.start = i * 0.14,
            .length = 0.5,
            .freq = Note(notes[i]),
            .gain = 0.45,
            .wave = Wave::Bell,
            .decay = 0.25});
  for (int n : {C5, E5, G5, C6})
    Add(b, {.start = 0.6,
            .length = 1.3,
            .freq = Note(n),
            .gain = 0.22,
            .wave = Wave::Bell,
            .attack = 0.01,
            .decay = 0.55,
            .vibrato = 0.003});
  Add(b, {.start = 0.6,
          .length = 1.2,
          .freq = Note(C3),
          .gain = 0.3,
          .wave = Wave::Triangle,
          .attack = 0.01,
          .decay = 0.5});
  Normalize(b, 0.7);
  return b;
}

Buffer NewWorldSound() {
  Buffer b(Samples(2.0));
  const int notes[] = {G4, C5, E5, G5, E5, G5};
  const double at[] = {0, 0.12, 0.24, 0.36, 0.54, 0.66};
  for (int i = 0; i < 6; ++i)
    Add(b, {.start = at[i],
            .length = 0.35,
            .freq = Note(notes[i]),
            .gain = 0.4,
            .wave = Wave::SoftSquare,
            .attack = 0.004,
            .decay = 0.12});
  for (int n : {C5, E5, G5, C6})
    Add(b, {.start = 0.82,
            .length = 1.15,
            .freq = Note(n),
            .gain = 0.2,
            .wave = Wave::Bell,
            .attack = 0.02,
            .decay = 0.5,
            .vibrato = 0.004});
  Add(b, {.start = 0.82,
          .length = 1.1,
          .freq = Note(C3),
          .gain = 0.3,
          .wave = Wave::Triangle,
          .attack = 0.01,
          .decay = 0.45});
  AddNoise(b, 0.8, 0.6, 0.08, 9000, 0.2, 23);  // a soft cymbal
  Normalize(b, 0.7);
  return b;
}

// Four bars at 120 beats a minute (8 s): C, A minor, F, G. Bass on the beats, a soft pad,
// a plucked melody and a light hi-hat. Notes are mixed round the end, so the loop joins.
Buffer WorldLoop() {
  const double beat = 0.5;
  Buffer b(Samples(16 * beat));
  const int chords[4][3] = {{C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B3, D4}};
  const int roots[4] = {C3, A3 - 12, F3, G3};
  const int melody[16] = {E5, G5, C6, G5, E5, A5, C6, A5, F5, A5, C6, A5, D5, G5, B5, G5};
  for (int bar = 0; bar < 4; ++bar) {
    double t0 = bar * 4 * beat;
    for (int n : chords[bar])
      Add(b,
          {.start = t0,
           .length = 4 * beat + 0.3,
           .freq = Note(n),
           .gain = 0.09,
           .wave = Wave::Sine,
           .attack = 0.25,
           .decay = 4,
           .vibrato = 0.002,
           .release = 0.4},
          true);
    for (int k = 0; k < 4; ++k) {
      int root = roots[bar] + (k % 2 == 1 ? 7 : 0);  // root and fifth
      Add(b,
          {.start = t0 + k * beat,
           .length = beat * 0.9,
           .freq = Note(root),
           .gain = 0.3,
           .wave = Wave::Triangle,
           .attack = 0.006,
           .decay = 0.25},
          true);
    }
  }
  for (int i = 0; i < 16; ++i)
    Add(b,
        {.start = i * beat + beat / 2 * (i % 4 == 3 ? 1 : 0),
         .length = 0.45,
         .freq = Note(melody[i]),
         .gain = 0.16,
         .wave = Wave::Bell,
         .attack = 0.004,
         .decay = 0.16},
        true);
  // Hi-hat on the off-beats; a noise burst is short enough never to reach the end.
  for (int i = 0; i < 16; ++i) AddNoise(b, i * beat + beat / 2, 0.05, 0.05, 8000, 0.015, 100 + i);
  Normalize(b, 0.6);
  return b;
}

Buffer WheelTickSound() {
  Buffer b(Samples(0.04));
  Add(b, {.length = 0.035,
          .freq = 2400,
          .end_freq = 1600,
          .gain = 0.5,
          .wave = Wave::Triangle,
          .attack = 0.0005,
          .decay = 0.006});
  AddNoise(b, 0, 0.015, 0.3, 5000, 0.003, 31);
  Normalize(b, 0.5);
  return b;
}

// The wheel's landing sounds: a bright chime for a narrow piece, a shower of coins under
// a rising chord for a wide cash piece, a falling "wah" for a piece that costs the turn
// or the money.
Buffer LandingSoundSmallPiece() {
  Buffer b(Samples(0.9));
  Add(b, {.length = 0.85, .freq = Note(E6), .gain = 0.4, .wave = Wave::Bell, .decay = 0.3});
  Add(b, {.start = 0.08,
          .length = 0.8,
          .freq = Note(B6),
          .gain = 0.3,
          .wave = Wave::Bell,
          .decay = 0.28});
  Normalize(b, 0.6);
  return b;
}

Buffer LandingSoundBigCash() {
  Buffer b(Samples(1.4));
  const int coins[] = {B5, E6, G6, B6, E6, B6};
  for (int i = 0; i < 6; ++i) {
    const double t = i * 0.075;
    Add(b, {.start = t,
            .length = 0.06,
            .freq = Note(coins[i]) * 0.75,
            .gain = 0.25,
            .wave = Wave::SoftSquare,
            .decay = 0.03});
    Add(b, {.start = t + 0.04,
            .length = 0.3,
            .freq = Note(coins[i]),
            .gain = 0.28,
            .wave = Wave::Bell,
            .decay = 0.1});
  }
  for (int n : {C5, E5, G5, C6})
    Add(b, {.start = 0.45,
            .length = 0.9,
            .freq = Note(n),
            .gain = 0.2,
            .wave = Wave::Bell,
            .attack = 0.01,
            .decay = 0.35,
            .vibrato = 0.004});
  Add(b, {.start = 0.45,
          .length = 0.8,
          .freq = Note(C3),
          .gain = 0.28,
          .wave = Wave::Triangle,
          .decay = 0.3});
  AddNoise(b, 0.0, 0.5, 0.06, 9000, 0.15, 83);  // the coins' rattle
  Normalize(b, 0.65);
  return b;
}

Buffer NoLetterSound() {
  Buffer b(Samples(0.6));
  Add(b, {.length = 0.22, .freq = Note(A3), .gain = 0.4, .wave = Wave::SoftSquare, .decay = 0.15});
  Add(b, {.start = 0.2,
          .length = 0.38,
          .freq = Note(F3),
          .end_freq = Note(E3),
          .gain = 0.4,
          .wave = Wave::SoftSquare,
          .decay = 0.2});
  Normalize(b, 0.55);
  return b;
}

Buffer LetterUncoverSound() {
  Buffer b(Samples(0.4));
  Add(b, {.length = 0.38, .freq = Note(E6), .gain = 0.5, .wave = Wave::Bell, .decay = 0.12});
  Add(b, {.length = 0.3, .freq = Note(E6) * 2, .gain = 0.12, .decay = 0.06});
  Normalize(b, 0.55);
  return b;
}

Buffer TypeLetterSound() {
  Buffer b(Samples(0.06));
  Add(b, {.length = 0.05,
          .freq = 900,
          .end_freq = 700,
          .gain = 0.5,
          .wave = Wave::Triangle,
          .attack = 0.001,
          .decay = 0.012});
  AddNoise(b, 0, 0.02, 0.2, 3000, 0.005, 41);
  Normalize(b, 0.45);
  return b;
}

Buffer HintSound() {
  Buffer b(Samples(0.8));
  const int notes[] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i)
    Add(b, {.start = i * 0.07,
            .length = 0.45,
            .freq = Note(notes[i]),
            .gain = 0.3,
            .wave = Wave::Bell,
            .decay = 0.15,
            .vibrato = 0.004});
  AddNoise(b, 0.0, 0.5, 0.05, 10000, 0.15, 53);  // sparkle
  Normalize(b, 0.55);
  return b;
}

Buffer WinSound() {
  Buffer b(Samples(2.3));
  const int notes[] = {C5, E5, G5, C6, G5, C6};
  const double at[] = {0, 0.13, 0.26, 0.39, 0.6, 0.72};
  for (int i = 0; i < 6; ++i)
    Add(b, {.start = at[i],
            .length = 0.4,
            .freq = Note(notes[i]),
            .gain = 0.4,
            .wave = Wave::SoftSquare,
            .attack = 0.004,
            .decay = 0.14});
  for (int n : {C5, E5, G5, C6, E6})
    Add(b, {.start = 0.9,
            .length = 1.4,
            .freq = Note(n),
            .gain = 0.17,
            .wave = Wave::Bell,
            .attack = 0.015,
            .decay = 0.6,
            .vibrato = 0.004});
  Add(b, {.start = 0.9,
          .length = 1.3,
          .freq = Note(C3),
          .gain = 0.32,
          .wave = Wave::Triangle,
          .decay = 0.6});
  AddNoise(b, 0.9, 0.9, 0.07, 9000, 0.3, 61);
  Normalize(b, 0.72);
  return b;
}

Buffer WinMoneySound() {
  Buffer b(Samples(0.75));
  for (int i = 0; i < 3; ++i) {  // three coins
    double t = i * 0.14;
    Add(b, {.start = t,
            .length = 0.07,
            .freq = Note(B5),
            .gain = 0.35,
            .wave = Wave::SoftSquare,
            .decay = 0.05});
    Add(b, {.start = t + 0.06,
            .length = 0.35,
            .freq = Note(E6),
            .gain = 0.35,
            .wave = Wave::SoftSquare,
            .decay = 0.12});
  }
  Normalize(b, 0.55);
  return b;
}

Buffer LoseSound() {
  Buffer b(Samples(1.7));
  const int notes[] = {G4, Fs4, F4, E4};
  for (int i = 0; i < 4; ++i)
    Add(b, {.start = i * 0.32,
            .length = i == 3 ? 0.7 : 0.34,
            .freq = Note(notes[i]),
            .gain = 0.4,
            .wave = Wave::Triangle,
            .attack = 0.01,
            .decay = i == 3 ? 0.4 : 0.25,
            .vibrato = i == 3 ? 0.012 : 0});
  Add(b, {.start = 0.96,
          .length = 0.7,
          .freq = Note(C3),
          .gain = 0.25,
          .wave = Wave::Triangle,
          .decay = 0.35});
  Normalize(b, 0.6);
  return b;
}

Buffer GameRoomEntrySound() {
  Buffer b(Samples(1.0));
  AddNoise(b, 0, 0.45, 0.25, 2500, 0.2, 71);  // a whoosh
  for (int n : {D5, Fs5, A5})                 // D major
    Add(b, {.start = 0.18,
            .length = 0.8,
            .freq = Note(n),
            .gain = 0.22,
            .wave = Wave::Bell,
            .attack = 0.06,
            .decay = 0.3});
  Normalize(b, 0.6);
  return b;
}

// Two rising notes: this device's player is on turn in an online game.
Buffer YourTurnSound() {
  Buffer b(Samples(0.45));
  Add(b, {.length = 0.18, .freq = 660, .gain = 0.45, .decay = 0.12});
  Add(b, {.start = 0.16, .length = 0.25, .freq = 990, .gain = 0.45, .decay = 0.18});
  Normalize(b, 0.5);
  return b;
}

Buffer RemovePlayerSound() {
  Buffer b(Samples(0.3));
  Add(b, {.length = 0.28,
          .freq = 900,
          .end_freq = 250,
          .gain = 0.5,
          .wave = Wave::Sine,
          .attack = 0.003,
          .decay = 0.1});
  Normalize(b, 0.5);
  return b;
}

Buffer LandingSoundPenalty() {
  Buffer b(Samples(1.3));
  // Two falling "wah"s and a low landing.
  Add(b, {.length = 0.35,
          .freq = Note(E4),
          .end_freq = Note(C4),
          .gain = 0.4,
          .wave = Wave::SoftSquare,
          .attack = 0.01,
          .decay = 0.3});
  Add(b, {.start = 0.35,
          .length = 0.35,
          .freq = Note(D4),
          .end_freq = Note(B3),
          .gain = 0.4,
          .wave = Wave::SoftSquare,
          .attack = 0.01,
          .decay = 0.3});
  Add(b, {.start = 0.7,
          .length = 0.6,
          .freq = Note(C4),
          .end_freq = Note(F3),
          .gain = 0.4,
          .wave = Wave::SoftSquare,
          .attack = 0.01,
          .decay = 0.35,
          .vibrato = 0.015});
  Normalize(b, 0.6);
  return b;
}

// --- the file ---

void PutLE(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string EncodeWav(const Buffer& b) {
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(b.size() * 2);
  std::string out = "RIFF";
  PutLE(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  PutLE(out, 16, 4);         // fmt chunk size
  PutLE(out, 1, 2);          // PCM
  PutLE(out, 1, 2);          // mono
  PutLE(out, kRate, 4);      // sample rate
  PutLE(out, kRate * 2, 4);  // bytes per second
  PutLE(out, 2, 2);          // block align
  PutLE(out, 16, 2);         // bits per sample
  out += "data";
  PutLE(out, data_bytes, 4);
  for (double v : b) {
    long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    PutLE(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(s)) & 0xFFFF, 2);
  }
  return out;
}

// Through a temporary file, so a stopped build never leaves half a sound behind.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zel_synth <output folder>\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "zel_synth: cannot make " << dir << ": " << ec.message() << "\n";
    return 1;
  }
  const std::vector<std::pair<const char*, std::function<Buffer()>>> sounds = {
      {"ClickSound", ClickSound},
      {"StartupJingle", StartupJingle},
      {"NewWorldSound", NewWorldSound},
      {"snd_world_loop", WorldLoop},
      {"WheelTickSound", WheelTickSound},
      {"LandingSoundSmallPiece", LandingSoundSmallPiece},
      {"LandingSoundBigCash", LandingSoundBigCash},
      {"LandingSoundPenalty", LandingSoundPenalty},
      {"NoLetterSound", NoLetterSound},
      {"LetterUncoverSound", LetterUncoverSound},
      {"TypeLetterSound", TypeLetterSound},
      {"HintSound", HintSound},
      {"WinSound", WinSound},
      {"WinMoneySound", WinMoneySound},
      {"LoseSound", LoseSound},
      {"GameRoomEntrySound", GameRoomEntrySound},
      {"RemovePlayerSound", RemovePlayerSound},
      {"YourTurnSound", YourTurnSound},
  };
  for (const auto& [name, make] : sounds) {
    const auto file = dir / (std::string(name) + ".wav");
    if (!WriteFile(file, EncodeWav(make()))) {
      std::cerr << "zel_synth: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}
