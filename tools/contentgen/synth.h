#pragma once
// Small building blocks for synthesised sound: oscillators, envelopes, noise,
// filters, a plucked string, a voice with formants and a room.
#include <cmath>
#include <cstdint>
#include <vector>

#include "audio_files.h"
#include "xorshift.h"

constexpr double kTau = 6.283185307179586;
constexpr int kRate = 44100;

using Track = std::vector<float>;  // mono samples at kRate

inline size_t Samples(double seconds) { return size_t(seconds * kRate); }

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next() { return float(int32_t(XorShift32(state_))) / 2147483648.0f; }
  double Unit() { return (Next() + 1.0) / 2.0; }

 private:
  uint32_t state_;
};

// RBJ biquad; the coefficients can be changed while it runs.
class Biquad {
 public:
  void LowPass(double freq, double q = 0.707);
  void HighPass(double freq, double q = 0.707);
  void BandPass(double freq, double q);
  float Run(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return float(y);
  }

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack then exponential decay, in seconds.
inline double Pluck(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}
// Linear rise, hold, linear fall over a length.
inline double Hold(double t, double length, double attack, double release) {
  if (t < 0 || t > length) return 0;
  if (t < attack) return t / attack;
  if (t > length - release) return (length - t) / release;
  return 1;
}

void AddInto(Track& to, const Track& from, size_t at, double gain = 1.0);
void Normalise(Track& track, double peak);
// Drops the quiet end of a sound (a room's tail below the level).
void TrimTail(Track& track, double level);
// A short fade at both ends so no sound starts or stops with a click.
void Declick(Track& track, double seconds = 0.004);
SoundBuffer MonoSound(const Track& track);

// A Karplus-Strong string: bright near 1, dull near 0.
Track PluckedString(double freq, double seconds, double brightness, double decay, uint32_t seed);
// Inharmonic partials (ratio, gain, decay seconds) for bells and gongs.
struct Partial {
  double ratio, gain, decay;
};
Track Bell(double freq, double seconds, const std::vector<Partial>& partials);

// A voice: pitch and vowel change along the way; vowels are 'a','e','i','o','u','@' (a short
// neutral one) and 'n' (a hum); noise consonants are 'h', 's', 'c' (ch) and 't'.
struct VoicePoint {
  double at;      // seconds
  char sound;
  double pitch;   // Hz, for voiced sounds
  double level;
};
Track Voice(const std::vector<VoicePoint>& path, double seconds, uint32_t seed);

// A plain reverberant room (combs and all-passes); wet is the mix of the echo.
Track Room(const Track& dry, double size, double wet, double damp = 0.3);
