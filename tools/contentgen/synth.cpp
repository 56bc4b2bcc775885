/*
 * Builds mono sounds sample by sample at the rate kRate. Strings, bells and a sung or shouted
 * voice are made from noise, sines and filters, each returned as a new track, and Room returns a
 * longer copy with echo. Mixing, levelling, trimming and fading change a track in place, so their
 * order matters to callers. The filters take new coefficients while running, which lets Voice move
 * its resonances during a sound.
 */
#include "synth.h"

#include <algorithm>

// Dividing by a0 scales the filter so that a0 counts as 1 and needn't be stored.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::LowPass(double freq, double q) {
  // The cap keeps the frequency below half the sample rate. Beyond that sin(w), and with it alpha,
  // would turn negative and the filter would blow up.
  double w = kTau * std::min(freq, kRate * 0.45) / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(double freq, double q) {
  double w = kTau * std::min(freq, kRate * 0.45) / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(double freq, double q) {
  double w = kTau * std::min(freq, kRate * 0.45) / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  // With these terms the gain is 1 at the centre frequency whatever q is, so q changes only the
  // width.
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void AddInto(Track& to, const Track& from, size_t at, double gain) {
  // Grows the target with silence when the sound runs past its end. Don't pass one track as both
  // arguments: growing it would change from's size as well.
  if (to.size() < at + from.size()) to.resize(at + from.size(), 0.0f);
  for (size_t i = 0; i < from.size(); ++i) to[at + i] += float(from[i] * gain);
}

void Normalise(Track& track, double peak) {
  float most = 0;
  for (float s : track) most = std::max(most, std::abs(s));
  // A silent or empty track is left alone, which avoids a division by zero.
  if (most <= 0) return;
  float k = float(peak / most);
  for (float& s : track) s *= k;
}

void TrimTail(Track& track, double level) {
  size_t end = track.size();
  while (end > 0 && std::abs(track[end - 1]) < level) --end;
  // Keeps 10 ms after the last sample that reaches the level; the min stops a track from growing.
  track.resize(std::min(track.size(), end + Samples(0.01)));
}

void Declick(Track& track, double seconds) {
  // At most half the track, so the two fades never overlap. When n is 0 the loop doesn't run, so
  // nothing is divided by zero.
  size_t n = std::min(Samples(seconds), track.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    float k = float(i) / float(n);
    track[i] *= k;
    track[track.size() - 1 - i] *= k;
  }
}

SoundBuffer MonoSound(const Track& track) {
  SoundBuffer s;
  s.rate = kRate;
  s.channels = 1;
  s.samples = track;
  return s;
}

// Karplus-Strong: a ring holding one period of noise is read over and over, and each pass averages
// neighbouring samples, so high tones die first. The period is a whole number of samples, so high
// notes are tuned less exactly.
Track PluckedString(double freq, double seconds, double brightness, double decay, uint32_t seed) {
  Noise noise(seed);
  size_t period = std::max<size_t>(2, size_t(kRate / freq));
  std::vector<float> ring(period);
  // A softened burst sets the string going; a duller burst gives a rounder tone.
  float last = 0;
  for (float& s : ring) {
    last = float(last + (noise.Next() - last) * (0.2 + 0.8 * brightness));
    s = last;
  }
  Track out(Samples(seconds));
  // The loss applies once per pass, and there are about freq passes a second, so it alone brings
  // the level to 1/e after decay seconds.
  double loss = std::exp(-1.0 / (decay * freq));
  size_t pos = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    size_t next = (pos + 1) % period;
    float v = ring[pos];
    // The two weights add up to 1 before the loss. At brightness 1 they are 0.75 and 0.25, at 0 an
    // even average, which dulls the tone faster.
    ring[pos] = float(loss * (0.5 * (v + ring[next]) * (1 - brightness * 0.5) + v * brightness * 0.5));
    out[i] = v;
    pos = next;
  }
  return out;
}

Track Bell(double freq, double seconds, const std::vector<Partial>& partials) {
  Track out(Samples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate, v = 0;
    for (const Partial& p : partials) v += p.gain * std::sin(kTau * freq * p.ratio * t) * Pluck(t, 0.002, p.decay);
    out[i] = float(v);
  }
  return out;
}

namespace {

struct Formants {
  double f[3];
  double gain[3];
};

Formants Vowel(char v) {
  switch (v) {
    case 'a': return {{750, 1150, 2600}, {1.0, 0.6, 0.25}};
    case 'e': return {{480, 1900, 2550}, {1.0, 0.5, 0.3}};
    case 'i': return {{300, 2300, 3000}, {1.0, 0.35, 0.3}};
    case 'o': return {{520, 860, 2450}, {1.0, 0.55, 0.2}};
    case 'u': return {{320, 800, 2250}, {1.0, 0.35, 0.12}};
    case 'n': return {{260, 1500, 2500}, {1.0, 0.08, 0.05}};
    // Sounds without a case of their own, such as '@', get a neutral vowel.
    default: return {{600, 1300, 2500}, {1.0, 0.5, 0.25}};
  }
}

bool Voiced(char c) { return c != 'h' && c != 's' && c != 'c' && c != 't'; }

}  // namespace

// The path needs at least one point, with times in rising order. After the last point its pitch
// and level hold.
Track Voice(const std::vector<VoicePoint>& path, double seconds, uint32_t seed) {
  Noise noise(seed);
  Track out(Samples(seconds));
  Biquad bands[3], hiss;
  double phase = 0, lastFlow = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    size_t k = 0;
    while (k + 1 < path.size() && path[k + 1].at <= t) ++k;
    const VoicePoint& a = path[k];
    const VoicePoint& b = k + 1 < path.size() ? path[k + 1] : path[k];
    double u = b.at > a.at ? std::clamp((t - a.at) / (b.at - a.at), 0.0, 1.0) : 0.0;
    // Glide between vowels over the first part of each step.
    double glide = std::min(1.0, u * 3.0);
    Formants fa = Vowel(a.sound), fb = Vowel(b.sound);
    bool voiced = Voiced(a.sound);
    double level = a.level + (b.level - a.level) * u;
    if (i % 32 == 0) {
      for (int j = 0; j < 3; ++j) {
        // Formants glide only between two voiced sounds; next to a consonant they keep the current
        // sound's values.
        double f = Voiced(b.sound) && voiced ? fa.f[j] + (fb.f[j] - fa.f[j]) * glide : fa.f[j];
        bands[j].BandPass(f, 6 + j * 2);
      }
      hiss.HighPass(a.sound == 's' ? 5000 : a.sound == 'c' ? 2800 : 1200, 0.9);
    }
    double pitch = a.pitch + (b.pitch - a.pitch) * u;
    pitch *= 1 + 0.012 * std::sin(kTau * 5.5 * t);
    double v = 0;
    if (voiced) {
      phase += pitch / kRate;
      phase -= std::floor(phase);
      // The glottis opens slowly and snaps shut; its flow's slope is what the
      // formants ring with, and the snap gives the voice its edge.
      double flow = phase < 0.4 ? 0.5 * (1 - std::cos(kTau / 2 * phase / 0.4))
                  : phase < 0.56 ? std::cos(kTau / 4 * (phase - 0.4) / 0.16) : 0.0;
      // Scaling by kRate / pitch turns the change per sample into a change per cycle, so higher
      // notes don't come out louder.
      double source = (flow - lastFlow) * kRate / pitch * 0.15 + noise.Next() * 0.05 * flow;
      lastFlow = flow;
      for (int j = 0; j < 3; ++j) v += bands[j].Run(float(source)) * fa.gain[j] * (j == 0 ? 1.0 : 1.4);
      if (a.sound == 'n') v *= 0.5;
    } else {
      double source = noise.Next();
      if (a.sound == 'h') {
        // The breath of an 'h' goes through the vowel bands, weighted by the next sound's gains,
        // so it leans towards the vowel that follows.
        for (int j = 0; j < 3; ++j) v += bands[j].Run(float(source)) * fb.gain[j] * 0.9;
      } else {
        v = hiss.Run(float(source)) * 0.5;
      }
    }
    out[i] = float(v * level);
  }
  Declick(out);
  return out;
}

Track Room(const Track& dry, double size, double wet, double damp) {
  const double combTimes[4] = {0.0297, 0.0371, 0.0411, 0.0437};
  const double allTimes[2] = {0.005, 0.0017};
  size_t tail = Samples(1.5 * size);
  Track out(dry.size() + tail, 0.0f);
  Track echo(out.size(), 0.0f);
  // Four combs run side by side, each adding a quarter of its output. Their unequal delays keep
  // the echoes from piling up, and damp dulls each repeat.
  for (double ct : combTimes) {
    size_t d = std::max<size_t>(1, Samples(ct * size));
    std::vector<float> line(d, 0.0f);
    float low = 0;
    double feedback = 0.78;
    for (size_t i = 0, pos = 0; i < out.size(); ++i, pos = (pos + 1) % d) {
      float in = i < dry.size() ? dry[i] : 0.0f;
      float y = line[pos];
      low = float(y * (1 - damp) + low * damp);
      line[pos] = float(in + low * feedback);
      echo[i] += y * 0.25f;
    }
  }
  for (double at : allTimes) {
    size_t d = std::max<size_t>(1, Samples(at * size));
    std::vector<float> line(d, 0.0f);
    for (size_t i = 0, pos = 0; i < echo.size(); ++i, pos = (pos + 1) % d) {
      float buffered = line[pos];
      // Two all-pass stages in series smear the echoes closer together without favouring any
      // pitch.
      float y = -echo[i] * 0.6f + buffered;
      line[pos] = echo[i] + y * 0.6f;
      echo[i] = y;
    }
  }
  // The dry sound gives way as wet grows: at 0.35 it is kept at 0.825.
  for (size_t i = 0; i < out.size(); ++i) out[i] = float((i < dry.size() ? dry[i] : 0.0f) * (1 - wet * 0.5) + echo[i] * wet);
  return out;
}
