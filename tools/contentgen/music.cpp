// The tunes: title, three level loops, the story's music and sting, the
// credits piece and the end screen's celebration. Pentatonic melodies on a
// plucked koto and a breathy flute over bass and drums, composed from a seed.
#include <algorithm>
#include <functional>
#include <future>

#include "canvas.h"
#include "jobs.h"
#include "loudness.h"
#include "synth.h"

namespace {

// ---- instruments -------------------------------------------------------

Track Koto(double freq, double seconds, uint32_t seed) {
  Track a = PluckedString(freq, seconds, 0.8, 1.1, seed);
  // The second string is 0.3% sharp and mixed in at half strength, so the pair beats slowly, about
  // 0.9 times a second at 293.66 Hz. The other seed keeps it from being a plain copy.
  Track b = PluckedString(freq * 1.003, seconds, 0.6, 1.0, seed + 7);
  AddInto(a, b, 0, 0.5);
  return a;
}

Track Flute(double freq, double seconds, uint32_t seed) {
  Noise noise(seed);
  Biquad breath;
  // The breath noise is centred an octave above the note, so it follows the pitch.
  breath.BandPass(freq * 2, 3);
  Track out(Samples(seconds + 0.15));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // The vibrato, 0.6% either way, grows over the first 0.3 seconds so that the note starts
    // steady.
    double vib = 1 + 0.006 * std::sin(kTau * 5.2 * t) * std::min(1.0, t / 0.3);
    // Phase is summed sample by sample, in cycles. Multiplying the wavering frequency by t instead
    // would make the pitch swing wider as the note goes on.
    phase += freq * vib / kRate;
    double tone = std::sin(kTau * phase) + 0.22 * std::sin(2 * kTau * phase) + 0.08 * std::sin(3 * kTau * phase);
    double env = Hold(t, seconds + 0.1, 0.07, 0.12);
    out[i] = float((tone * 0.8 + breath.Run(noise.Next()) * 0.9) * env);
  }
  return out;
}

Track Bass(double freq, double seconds, uint32_t seed) {
  Track s = PluckedString(freq, seconds, 0.25, 0.7, seed);
  Biquad lp;
  lp.LowPass(900);
  // The filter carries state from one sample to the next, so the samples must pass through in
  // order.
  for (float& v : s) v = lp.Run(v);
  return s;
}

Track Pad(double freq, double seconds) {
  Biquad lp;
  lp.LowPass(freq * 3, 0.6);
  // Starting the three saws a third of a cycle apart keeps their jumps from falling together at
  // the onset.
  double p[3] = {0, 0.33, 0.66};
  const double detune[3] = {1.0, 1.004, 0.996};
  Track out(Samples(seconds + 0.6));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate, v = 0;
    for (int k = 0; k < 3; ++k) {
      p[k] += freq * detune[k] / kRate;
      // Turns a phase into a saw from -1 to 1: 0.25 gives -0.5. The floor means the phases can
      // grow without being wrapped.
      v += 2 * (p[k] - std::floor(p[k])) - 1;
    }
    out[i] = float(lp.Run(float(v / 3)) * Hold(t, seconds + 0.6, 0.5, 0.6));
  }
  return out;
}

Track Taiko() {
  double phase = 0;
  Noise noise(41);
  Biquad lp;
  lp.LowPass(600);
  Track out(Samples(0.6));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // The pitch drops from 100 Hz towards 55, as a struck skin does; after 0.1 seconds it is near
    // 62.
    phase += (55 + 45 * std::exp(-18 * t)) / kRate;
    // A low sine makes the body of the hit and a much shorter burst of filtered noise makes the
    // stick.
    out[i] = float(std::sin(kTau * phase) * Pluck(t, 0.002, 0.16) + lp.Run(noise.Next()) * Pluck(t, 0.001, 0.02) * 0.8);
  }
  return out;
}

Track Ka() {  // the drum's rim: a dry wooden click
  Noise noise(42);
  Biquad bp;
  bp.BandPass(1700, 6);
  Track out(Samples(0.08));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // The sine's pitch is fixed, so it can be taken straight from t, without the summed phase the
    // gliding sounds need.
    out[i] = float(bp.Run(noise.Next()) * Pluck(t, 0.0005, 0.012) * 3 + std::sin(kTau * 820 * t) * Pluck(t, 0.001, 0.02) * 0.5);
  }
  return out;
}

Track Shaker() {
  Noise noise(43);
  Biquad hp;
  hp.HighPass(6000);
  Track out(Samples(0.06));
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(hp.Run(noise.Next()) * Pluck(double(i) / kRate, 0.006, 0.015));
  return out;
}

// ---- arrangement -------------------------------------------------------

class Stereo {
 public:
  explicit Stereo(double seconds) : left_(Samples(seconds), 0.0f), right_(Samples(seconds), 0.0f) {}
  void Add(const Track& t, double at, double gain, double pan) {  // pan -1 left .. 1 right
    // Maps pan to an angle from 0 to 90 degrees. In the centre both sides get about 0.71 of the
    // gain, and the squares add up to 1 at any position, so moving a sound does not change its
    // power.
    double a = (pan + 1) * kTau / 8;
    AddInto(left_, t, Samples(at), gain * std::cos(a));
    AddInto(right_, t, Samples(at), gain * std::sin(a));
  }
  // Adds the room and, for a loop, folds everything past the end onto the start.
  SoundBuffer Finish(double length, bool loop, double roomSize, double wet) {
    // The right side's room is 7% larger, so the echoes differ between the ears. The room comes
    // before the fold so that its tail wraps round too.
    Track l = Room(left_, roomSize, wet), r = Room(right_, roomSize * 1.07, wet);
    size_t n = Samples(length);
    for (Track* t : {&l, &r}) {
      if (loop) {
        // Sample n + 5 is added to sample 5, so notes still ringing at the end carry on over the
        // restart. This must happen before the resize drops them; the remainder also handles a
        // tail longer than the loop.
        for (size_t i = n; i < t->size(); ++i) (*t)[i % n] += (*t)[i];
        t->resize(n);
      } else {
        // A piece that ends keeps up to 3 seconds of ringing past its length, and is padded with
        // silence if it is shorter than that length.
        t->resize(std::max(n, std::min(t->size(), n + Samples(3))), 0.0f);
      }
    }
    if (!loop) {
      // Counts back from the end: the last sample is multiplied by 0 and the gain rises to full 2
      // seconds earlier.
      size_t fade = Samples(2.0);
      for (Track* t : {&l, &r})
        for (size_t i = 0; i < fade && i < t->size(); ++i) (*t)[t->size() - 1 - i] *= float(i) / float(fade);
    }
    SoundBuffer s;
    s.channels = 2;
    s.samples.resize(l.size() * 2);
    float peak = 0;
    // One peak is taken over both sides so a single gain keeps their balance. A peak of 1.4 gives
    // 0.28 * 0.92 / 1.4 = 0.184; silence gets a gain of 1, which avoids dividing by zero.
    for (size_t i = 0; i < l.size(); ++i) peak = std::max({peak, std::abs(l[i]), std::abs(r[i])});
    // Lossy coding overshoots the peaks a little.
    const auto k = static_cast<float>(peak > 0 ? kMusicPeak * 0.92 / peak : 1.0);
    for (size_t i = 0; i < l.size(); ++i) {
      s.samples[2 * i] = l[i] * k;
      s.samples[2 * i + 1] = r[i] * k;
    }
    return s;
  }

 private:
  Track left_, right_;
};

// The tunes fill this by position, so reordering or inserting a field changes their meaning.
struct Style {
  double bpm;
  // Should be even, as Melody writes in phrases of two bars.
  int bars;
  double root;                 // Hz of scale degree 0
  std::vector<int> scale;      // five semitone steps from the root
  std::vector<int> chords;     // root degree per bar
  uint32_t seed;
  bool flute;                  // melody on the flute instead of the koto
  int drums;                   // 0 none, 1 light, 2 full, 3 driving
  bool pad;
  double swing;                // 0 straight
};

double Freq(const Style& s, int degree) {
  // Rounds down for negative degrees too, so step stays between 0 and 4: degree -1 is octave -1,
  // step 4, and degree 7 is octave 1, step 2. In the major scale on 261.63 Hz, degree 7 is 16
  // semitones up, about 659 Hz.
  int octave = degree >= 0 ? degree / 5 : -((4 - degree) / 5);
  int step = degree - octave * 5;
  return s.root * std::pow(2.0, (s.scale[step] + 12 * octave) / 12.0);
}

struct Note {
  int slot, length, degree;  // in eighths from the start of a two-bar phrase
};

// Rhythms of two bars in eighths.
const std::vector<std::vector<int>> kRhythms = {
    {2, 1, 1, 2, 2, 2, 1, 1, 4}, {1, 1, 2, 1, 1, 2, 3, 1, 4}, {3, 1, 2, 2, 3, 1, 4},
    {2, 2, 1, 1, 2, 2, 2, 4},    {1, 1, 1, 1, 2, 2, 1, 1, 2, 4}, {4, 2, 2, 3, 1, 4}};

// Walks up and down the scale from start, one note for each rhythm value. The values must add up
// to 16 eighths or the phrases would overlap or leave gaps.
std::vector<Note> Phrase(Dice& dice, const std::vector<int>& rhythm, int start, int end) {
  std::vector<Note> notes;
  int slot = 0, degree = start;
  for (size_t i = 0; i < rhythm.size(); ++i) {
    // The last note ignores the walk and takes the degree asked for, so the caller decides how the
    // phrase closes.
    if (i + 1 == rhythm.size()) degree = end;
    notes.push_back({slot, rhythm[i], degree});
    slot += rhythm[i];
    int step = dice.Int(-2, 2);
    // A step of 0 becomes one up or down to keep the tune moving; a note can still repeat where
    // the clamp holds it at 5 or 12.
    if (step == 0) step = dice.Unit() < 0.5 ? 1 : -1;
    degree = std::clamp(degree + step, 5, 12);
  }
  return notes;
}

// Eight bars of melody as four phrases: A A' B A, the last coming home.
std::vector<Note> Melody(const Style& s, Dice& dice) {
  std::vector<Note> all;
  auto& ra = kRhythms[dice.Int(0, int(kRhythms.size()) - 1)];
  auto& rb = kRhythms[dice.Int(0, int(kRhythms.size()) - 1)];
  // Puts the first chord's root in the octave above the style's root, so chord 0 gives degree 5.
  int home = 5 + (s.chords[0] % 5);
  std::vector<Note> a = Phrase(dice, ra, home + 2, home + 1);
  std::vector<Note> a2 = a;
  // The answering phrase stops 2 to 4 degrees above home, which leaves it open until the final
  // phrase lands on home itself.
  a2.back().degree = home + dice.Int(2, 4);
  std::vector<Note> b = Phrase(dice, rb, home + 4, home + 2);
  std::vector<Note> last = a;
  last.back().degree = home;
  int phraseSlots = 16;
  std::vector<Note>* order[4] = {&a, &a2, &b, &last};
  // Eight bars play the four phrases once; a longer style would start them over.
  for (int p = 0; p < s.bars / 2; ++p)
    for (Note n : *order[p % 4]) {
      // The note is a copy, so shifting it leaves the stored phrase untouched for its next use.
      n.slot += p * phraseSlots;
      all.push_back(n);
    }
  return all;
}

// Adds a run of bars to the mix from offset, in seconds. The dice is used only for the melody, so
// a call without one leaves its sequence where it was.
void Arrange(Stereo& mix, const Style& s, double offset, int bars, Dice& dice, bool withMelody) {
  // At 120 beats a minute an eighth lasts 0.25 seconds and a bar 2.
  double eighth = 30.0 / s.bpm, bar = 8 * eighth;
  // Swing delays the odd eighths: 0.15 at 120 beats a minute is about 0.04 seconds.
  auto at = [&](int slot) { return offset + slot * eighth + ((slot % 2) ? s.swing * eighth : 0.0); };
  if (withMelody) {
    for (const Note& n : Melody(s, dice)) {
      // The melody is written for s.bars, which can be more than the bars asked for. Seven bars of
      // an eight-bar style drop the notes from slot 56 on.
      if (n.slot / 8 >= bars) continue;
      double f = Freq(s, n.degree), len = n.length * eighth;
      if (s.flute)
        mix.Add(Flute(f, len * 0.95, uint32_t(n.slot * 31 + n.degree)), at(n.slot), 0.28, 0.15);
      else
        mix.Add(Koto(f, len + 0.8, uint32_t(n.slot * 31 + n.degree)), at(n.slot), 0.5, 0.15);
    }
  }
  for (int b = 0; b < bars; ++b) {
    int chord = s.chords[b % s.chords.size()];
    double t0 = offset + b * bar;
    // Bass on the beats that carry the bar.
    mix.Add(Bass(Freq(s, chord - 5), bar * 0.6, 50 + b), t0, 0.55, 0);
    if (s.drums >= 2) mix.Add(Bass(Freq(s, chord - 5 + (b % 2 ? 2 : 3)), bar * 0.3, 60 + b), at(5), 0.4, 0);
    mix.Add(Bass(Freq(s, chord - 5), bar * 0.4, 70 + b), t0 + 4 * eighth, 0.45, 0);
    // Broken chords on the koto behind the tune.
    for (int k = 0; k < 8; ++k) {
      // Without drums only the even eighths are played, which halves the motion.
      if (s.drums == 0 && k % 2) continue;
      // Rises and falls through the chord as 0, 2, 4, 2, twice a bar.
      int degree = chord + (k % 4 == 0 ? 0 : k % 4 == 1 ? 2 : k % 4 == 2 ? 4 : 2);
      mix.Add(Koto(Freq(s, degree), 0.9, uint32_t(b * 8 + k + 200)), t0 + k * eighth + ((k % 2) ? s.swing * eighth : 0),
              0.16, k % 2 ? -0.5 : -0.3);
    }
    if (s.pad)
      for (int d : {0, 2, 4}) mix.Add(Pad(Freq(s, chord + d), bar), t0, 0.09, d == 2 ? 0.4 : -0.4);
    // Drums.
    if (s.drums >= 1) mix.Add(Taiko(), t0, 0.7, 0);
    if (s.drums >= 2) {
      mix.Add(Taiko(), t0 + 4 * eighth, 0.55, 0);
      mix.Add(Ka(), t0 + 2 * eighth, 0.3, 0.3);
      mix.Add(Ka(), t0 + 6 * eighth, 0.3, 0.3);
      for (int k = 0; k < 8; ++k) mix.Add(Shaker(), t0 + k * eighth + ((k % 2) ? s.swing * eighth : 0), k % 2 ? 0.12 : 0.2, 0.5);
    }
    if (s.drums >= 3) {
      mix.Add(Taiko(), t0 + 3 * eighth, 0.4, -0.2);
      mix.Add(Taiko(), t0 + 7 * eighth, 0.35, 0.2);
      // Bars 4 and 8 end with four rim clicks that lead into the next phrase.
      if (b % 4 == 3)
        for (int k = 0; k < 4; ++k) mix.Add(Ka(), t0 + (4 + k) * eighth, 0.25, -0.3);
    }
  }
}

SoundBuffer Loop(const Style& s) {
  // A bar is four beats, or 240 / bpm seconds, so 8 bars at 120 last 16. The mix is 4 seconds
  // longer to catch the tails that Finish folds back.
  double length = s.bars * 240.0 / s.bpm;
  Stereo mix(length + 4);
  Dice dice(s.seed);
  Arrange(mix, s, 0, s.bars, dice, true);
  return mix.Finish(length, true, 1.0, 0.22);
}

const std::vector<int> kMajor = {0, 2, 4, 7, 9};      // bright
const std::vector<int> kMinor = {0, 3, 5, 7, 10};     // plaintive
const std::vector<int> kHirajoshi = {0, 2, 3, 7, 8};  // mysterious

SoundBuffer IntroSting() {
  Stereo mix(9);
  Track gong = Bell(73.4, 5, {{1, 1, 2.0}, {1.01, 0.6, 1.6}, {1.52, 0.6, 1.2}, {2.03, 0.4, 1.0}, {2.61, 0.3, 0.7}});
  mix.Add(gong, 0, 0.7, 0);
  // Only the root and scale count here, since the style is used just to turn degrees into pitches.
  Style s{60, 2, 293.66, kHirajoshi, {0}, 5, true, 0, true, 0};
  const int phrase[] = {7, 8, 9, 8, 7, 5};
  const double lengths[] = {0.6, 0.4, 1.2, 0.5, 0.6, 2.0};
  double t = 1.2;
  for (int i = 0; i < 6; ++i) {
    mix.Add(Flute(Freq(s, phrase[i]), lengths[i], 90 + i), t, 0.35, 0.2);
    // The notes follow one another from 1.2 and end at 6.5 seconds, before the 7.5 given to
    // Finish.
    t += lengths[i];
  }
  for (int d : {0, 2, 4}) mix.Add(Pad(Freq(s, d), 5.5), 0.8, 0.08, 0);
  return mix.Finish(7.5, false, 1.4, 0.35);
}

// The credits piece runs as long as the credits scroll: quiet verses around a fuller middle.
SoundBuffer Credits() {
  Style s{84, 8, 261.63, kMajor, {0, 3, 1, 4, 0, 2, 3, 0}, 77, false, 1, true, 0.08};
  double bar = 240.0 / s.bpm;
  Stereo mix(36 * bar + 6);
  Dice dice(s.seed);
  Style calm = s;
  calm.drums = 0;
  // No melody is asked for, so the dice is still fresh when the next verse draws its tune.
  Arrange(mix, calm, 0, 4, dice, false);
  Arrange(mix, s, 4 * bar, 8, dice, true);
  Style fluteVerse = s;
  fluteVerse.flute = true;
  fluteVerse.seed = 78;
  Dice dice2(fluteVerse.seed);
  Arrange(mix, fluteVerse, 12 * bar, 8, dice2, true);
  Style full = s;
  full.drums = 2;
  // Arrange does not read the style's seed, so this dice is what gives the middle verse its own
  // tune.
  Dice dice3(79);
  Arrange(mix, full, 20 * bar, 8, dice3, true);
  // The same seed and style as the first verse bring its tune back, cut to seven bars.
  Dice dice4(s.seed);
  Arrange(mix, s, 28 * bar, 7, dice4, true);
  // The closing chord falls at bar 28 + 7 = 35, just where the last verse stops, with degree 5
  // doubling the root an octave up.
  for (int d : {0, 2, 4, 5}) mix.Add(Koto(Freq(s, d), 4, 300 + d), 35 * bar, 0.4, 0);
  return mix.Finish(35 * bar + 3, false, 1.2, 0.3);
}

void Save(const ContentFolder& out, const std::string& name, const SoundBuffer& sound) {
  WriteOgg(out.Prepare("Music/" + name), sound, 0.3f);
}

}  // namespace

void MakeMusic(const ContentFolder& out) {
  // Each tune is rendered on its own thread; the credits piece takes longest.
  std::vector<std::future<void>> tunes;
  auto tune = [&](const char* name, std::function<SoundBuffer()> make) {
    // Name and make are copied because the thread outlives this call; out is held by reference,
    // which works because MakeMusic waits for the threads before it returns.
    tunes.push_back(std::async(std::launch::async, [&out, name, make] { Save(out, name, make()); }));
  };
  tune("DJ-memories.ogg", Credits);
  tune("HiScoreMusic.OGG", [] { return Loop({112, 8, 293.66, kMajor, {0, 3, 1, 4, 0, 3, 2, 0}, 11, false, 2, false, 0.1}); });
  tune("Level1.ogg", [] { return Loop({120, 8, 261.63, kMajor, {0, 0, 3, 4, 0, 2, 3, 0}, 21, false, 2, false, 0.15}); });
  tune("Level2.ogg", [] { return Loop({100, 8, 246.94, kMinor, {0, 3, 2, 4, 0, 3, 4, 0}, 31, true, 2, true, 0}); });
  tune("Level3.ogg", [] { return Loop({132, 8, 277.18, kHirajoshi, {0, 0, 3, 2, 0, 4, 3, 0}, 41, false, 3, false, 0}); });
  tune("IntroMusic.ogg", [] { return Loop({96, 8, 220.0, kHirajoshi, {0, 3, 0, 4, 0, 3, 2, 0}, 51, true, 1, true, 0}); });
  tune("Intro1.ogg", IntroSting);
  tune("Celebration.ogg", [] { return Loop({128, 8, 329.63, kMajor, {0, 3, 4, 0, 2, 3, 4, 0}, 61, false, 3, false, 0.12}); });
  // Waits for each tune and passes on an exception thrown in its thread, so a failed write reaches
  // the caller.
  for (auto& t : tunes) t.get();
}
