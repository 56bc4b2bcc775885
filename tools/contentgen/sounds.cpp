// The game's sound effects and the ninjas' shouts.
#include <algorithm>
#include <functional>

#include "jobs.h"
#include "loudness.h"
#include "synth.h"

namespace {

// Calls f once per sample in rising time order, so the lambdas below can carry a phase or a
// filter's state from one call to the next. Calling it out of order or twice per sample would
// break them.
Track Render(double seconds, const std::function<double(double)>& f) {
  Track out(Samples(seconds));
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(f(double(i) / kRate));
  return out;
}

// A tone whose pitch follows a function of time.
Track Sweep(double seconds, const std::function<double(double)>& freq, const std::function<double(double)>& amp,
            double second = 0.0) {
  // The phase is counted in cycles and summed sample by sample. Working out sin(kTau * freq(t) *
  // t) directly would give the wrong pitch as soon as freq changes with time.
  double phase = 0;
  return Render(seconds, [&](double t) {
    phase += freq(t) / kRate;
    // The argument second is the level of the tone one octave up, which hardens the sound.
    return amp(t) * (std::sin(kTau * phase) + second * std::sin(2 * kTau * phase));
  });
}

Track FilteredNoise(double seconds, uint32_t seed, const std::function<void(Biquad&, double)>& shape,
                    const std::function<double(double)>& amp) {
  Noise noise(seed);
  Biquad f;
  Track out(Samples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // Working out filter coefficients takes trigonometry, so shape runs once per 32 samples. It
    // also runs at sample 0, so the filter is set before its first use.
    if (i % 32 == 0) shape(f, t);
    out[i] = float(f.Run(noise.Next()) * amp(t));
  }
  return out;
}

// The order matters. Levelling comes first because the trim threshold of 0.004 is an absolute
// sample value; the declick comes last because trimming makes a new end that needs its own fade.
// The track is taken by value, so the caller's copy keeps its level and length.
void Save(const ContentFolder& out, const std::string& name, Track track, double peak) {
  // The size test keeps size() - 4 from wrapping round on a short name.
  bool ogg = name.size() > 4 && name.substr(name.size() - 4) == ".ogg";
  // Lossy coding overshoots the peaks a little.
  Normalise(track, ogg ? peak * 0.92 : peak);
  TrimTail(track, 0.004);
  Declick(track);
  std::string path = out.Prepare("Music/" + name);
  if (ogg)
    WriteOgg(path, MonoSound(track), 0.5f);
  else
    WriteWav(path, MonoSound(track));
}

Track Blip() {
  return Sweep(0.14, [](double) { return 880.0; }, [](double t) { return Pluck(t, 0.002, 0.045); }, 0.25);
}

Track Boing() {
  // The pitch climbs from 170 Hz while a 13 Hz wobble, 30% deep at first, dies away. The sine is 0
  // at t = 0, so the sound starts exactly on 170.
  return Sweep(0.7, [](double t) { return 170 * (1 + 0.9 * t) * (1 + 0.3 * std::exp(-5 * t) * std::sin(kTau * 13 * t)); },
               [](double t) { return Pluck(t, 0.004, 0.22); }, 0.35);
}

Track Hut() {
  // The last point has level 0, so the voice fades out by 0.16 s and the remaining 0.04 s is
  // silent before the room's echo is added.
  Track v = Voice({{0, 'h', 170, 0.6}, {0.035, '@', 175, 1.0}, {0.11, '@', 140, 0.7}, {0.14, 't', 140, 0.5},
                   {0.16, 't', 140, 0.0}},
                  0.2, 3);
  return Room(v, 0.4, 0.2);
}

Track Bling() {
  Track a = Bell(1760, 0.9, {{1, 1, 0.35}, {2.76, 0.4, 0.15}, {5.4, 0.2, 0.08}});
  Track b = Bell(2637, 0.8, {{1, 0.7, 0.3}, {2.76, 0.2, 0.1}});
  // The second bell is about a fifth higher and comes in 0.06 s late. It ends at 0.86 s, inside
  // the first bell's 0.9 s, so the track doesn't grow.
  AddInto(a, b, Samples(0.06));
  return Room(a, 0.6, 0.25);
}

Track Splosh() {
  // The cutoff starts at 3750 Hz and sinks towards 250, so the splash darkens as it fades.
  Track out = FilteredNoise(0.8, 11, [](Biquad& f, double t) { f.LowPass(3500 * std::exp(-4 * t) + 250, 1.2); },
                            [](double t) { return Pluck(t, 0.005, 0.16); });
  Noise dice(12);
  for (int i = 0; i < 6; ++i) {
    double start = 0.03 + dice.Unit() * 0.35, base = 300 + dice.Unit() * 400;
    // Each bubble's pitch rises by nearly half: 1 + 6 * 0.08 = 1.48 times its base at the end.
    Track bloop = Sweep(0.08, [=](double t) { return base * (1 + 6 * t); }, [](double t) { return Pluck(t, 0.003, 0.025); });
    AddInto(out, bloop, Samples(start), 0.5);
  }
  return out;
}

Track SloMoOn() {
  double phase = 0;
  Noise noise(13);
  Biquad lp;
  // A sawtooth with some noise slides from 790 Hz down towards 90 while its filter closes. The
  // lambda keeps phase, noise and filter state outside itself, relying on Render's sample order.
  Track out = Render(1.3, [&](double t) {
    double f = 90 + 700 * std::exp(-3.2 * t);
    phase += f / kRate;
    double saw = 2 * (phase - std::floor(phase)) - 1;
    // The sample index is worked back from t. It is 0 on the first call, so the filter has its
    // coefficients before it runs.
    if (size_t(t * kRate) % 32 == 0) lp.LowPass(400 + 2600 * std::exp(-2.5 * t), 2.5);
    return lp.Run(float(saw + noise.Next() * 0.2)) * Hold(t, 1.3, 0.05, 0.6);
  });
  Track thud = Sweep(0.5, [](double t) { return 70 - 30 * t; }, [](double t) { return Pluck(t, 0.003, 0.15); });
  AddInto(out, thud, Samples(0.75), 0.8);
  return Room(out, 1.0, 0.35);
}

Track Gong() {
  // The partials at 1 and 1.01 times 98 Hz lie 0.98 Hz apart, so they beat about once a second.
  // Higher partials have shorter decays, which leaves a low hum at the end.
  Track g = Bell(98, 3.5, {{1, 1, 1.6}, {1.01, 0.6, 1.4}, {1.52, 0.7, 1.1}, {2.03, 0.5, 0.9}, {2.61, 0.4, 0.7},
                           {3.36, 0.25, 0.5}, {4.2, 0.15, 0.35}});
  Track mallet = FilteredNoise(0.08, 14, [](Biquad& f, double) { f.LowPass(900, 0.8); },
                               [](double t) { return Pluck(t, 0.001, 0.015); });
  AddInto(g, mallet, 0, 0.6);
  return Room(g, 1.4, 0.35);
}

Track UpRun() {
  return Sweep(0.05, [](double t) { return 1200 + 4000 * t; }, [](double t) { return Pluck(t, 0.001, 0.012); }, 0.4);
}

Track Gone() {
  const double notes[] = {1046.5, 1174.7, 1568.0, 1760.0, 2093.0};
  Track out(Samples(1.0), 0.0f);
  for (int i = 0; i < 5; ++i)
    AddInto(out, Bell(notes[i], 0.5, {{1, 1, 0.18}, {3.0, 0.2, 0.05}}), Samples(i * 0.055), 0.8);
  return Room(out, 0.7, 0.3);
}

Track Crunching() {
  Track out(Samples(0.95), 0.0f);
  Noise dice(15);
  // The pitch falls from 120 Hz to 80 over the 0.2 s.
  Track chomp = Sweep(0.2, [](double t) { return 120 - 200 * t; }, [](double t) { return Pluck(t, 0.002, 0.05); });
  AddInto(out, chomp, 0, 0.9);
  double at = 0.02;
  // Stops after nine bites or once the next would start at 0.8 s or later, whichever comes first.
  for (int i = 0; i < 9 && at < 0.8; ++i) {
    double centre = 700 + dice.Unit() * 1800, length = 0.03 + dice.Unit() * 0.05;
    // A seed per bite gives each its own noise. The sine in the envelope takes radians, so 900 is
    // about 143 Hz, fast enough to be heard as roughness rather than as a tremble.
    Track bite = FilteredNoise(length + 0.03, 100 + i, [=](Biquad& f, double) { f.BandPass(centre, 1.6); },
                               [=](double t) { return Pluck(t, 0.001, length / 3) * (0.6 + 0.4 * std::sin(t * 900)); });
    AddInto(out, bite, Samples(at), 0.9);
    at += 0.05 + dice.Unit() * 0.08;
  }
  return out;
}

Track NewPower() {
  const double notes[] = {587.3, 659.3, 784.0, 880.0, 987.8, 1174.7};
  Track out(Samples(2.4), 0.0f);
  for (int i = 0; i < 6; ++i)
    AddInto(out, Bell(notes[i], 1.6, {{1, 1, 0.5}, {2.0, 0.3, 0.3}, {4.1, 0.1, 0.1}}), Samples(i * 0.085), 0.6);
  for (double f : {587.3, 880.0, 1174.7}) {
    // The pitch is constant here, so the phase can come straight from f * t without a running sum.
    // The last factor is a 6 Hz tremolo between 0.6 and 1.0.
    Track chord = Render(1.6, [f](double t) {
      return std::sin(kTau * f * t) * Hold(t, 1.6, 0.15, 1.2) * (0.8 + 0.2 * std::sin(kTau * 6 * t));
    });
    AddInto(out, chord, Samples(0.55), 0.35);
  }
  return Room(out, 1.0, 0.35);
}

Track LevelComplete() {
  // A short koto phrase over two drum hits, ending on a held chord.
  struct Note {
    double at, freq, length;
  };
  const Note phrase[] = {{0.0, 587.3, 0.3},  {0.14, 659.3, 0.3}, {0.28, 784.0, 0.3}, {0.42, 880.0, 0.5},
                         {0.7, 784.0, 0.3},  {0.84, 880.0, 0.3}, {0.98, 1174.7, 1.8}};
  Track out(Samples(3.0), 0.0f);
  // The seed is the frequency cut to a whole number, so a repeated note such as 784.0 gets the
  // same pluck each time. The last note runs to 0.98 + 2.4 = 3.38 s, and AddInto lengthens the 3 s
  // track to hold it.
  for (const Note& n : phrase) AddInto(out, PluckedString(n.freq, n.length + 0.6, 0.7, 0.9, uint32_t(n.freq)), Samples(n.at), 0.6);
  // The chord shares its start, 0.98 s, with the last melody note and the last drum hit; move all
  // three together.
  for (double f : {293.7, 440.0, 587.3}) AddInto(out, PluckedString(f, 2.0, 0.5, 1.2, uint32_t(f)), Samples(0.98), 0.45);
  for (double at : {0.0, 0.42, 0.98}) {
    Track taiko = Sweep(0.5, [](double t) { return 80 - 40 * t; }, [](double t) { return Pluck(t, 0.002, 0.14); });
    AddInto(out, taiko, Samples(at), 0.8);
  }
  return Room(out, 0.9, 0.3);
}

Track Whip() {
  // The band sweeps from 500 to 5500 Hz while the level grows with the square of time, so the
  // swish rushes up to the crack.
  Track out = FilteredNoise(0.22, 16, [](Biquad& f, double t) { f.BandPass(500 + 5000 * t / 0.22, 2.0); },
                            [](double t) { return std::pow(t / 0.22, 2) * Hold(t, 0.22, 0.01, 0.01); });
  Track crack = FilteredNoise(0.06, 17, [](Biquad& f, double) { f.HighPass(2500); },
                              [](double t) { return Pluck(t, 0.0005, 0.008); });
  // The crack overlaps the last 0.02 s of the swish and lengthens the track to 0.26 s. Its gain of
  // 1.6 only sets the balance, as Save levels the whole afterwards.
  AddInto(out, crack, Samples(0.2), 1.6);
  return out;
}

Track Arrow() {
  Track twang = PluckedString(120, 0.35, 0.9, 0.25, 18);
  Track whoosh = FilteredNoise(0.4, 19, [](Biquad& f, double t) { f.BandPass(2200 - 2000 * t, 1.5); },
                               [](double t) { return Hold(t, 0.4, 0.03, 0.3); });
  // The whoosh outlasts the string, so the track grows from 0.35 to 0.42 s.
  AddInto(twang, whoosh, Samples(0.02), 0.5);
  return twang;
}

// Crackle and distant booms that loop without a seam: every event wraps round.
Track Fireworks() {
  const double length = 4.0;
  Track loop(Samples(length), 0.0f);
  Noise dice(20);
  // Adds a sound with its index wrapped to the loop's length. AddInto would lengthen the track
  // instead. The boom at 3.4 s lasts 0.9 s, so its last 0.3 s lands at the start of the loop.
  auto place = [&](const Track& t, double at, double gain) {
    size_t start = Samples(at);
    for (size_t i = 0; i < t.size(); ++i) loop[(start + i) % loop.size()] += float(t[i] * gain);
  };
  for (double boom : {0.2, 1.5, 2.6, 3.4}) {
    Track b = FilteredNoise(0.9, uint32_t(boom * 100), [](Biquad& f, double) { f.LowPass(220, 0.9); },
                            [](double t) { return Pluck(t, 0.004, 0.25); });
    place(b, boom, 2.5);
    for (int i = 0; i < 90; ++i) {
      double at = boom + 0.15 + dice.Unit() * 1.2;
      // The seeds depend on i alone, so the four booms reuse the same 90 clicks, each time with
      // newly drawn times and gains.
      Track pop = FilteredNoise(0.012, 1000 + i, [](Biquad& f, double) { f.HighPass(1800); },
                                [](double t) { return Pluck(t, 0.0003, 0.0025); });
      place(pop, at, 0.3 + dice.Unit() * 0.9);
    }
  }
  // Room adds a tail of 1.5 * 1.2 = 1.8 s beyond the 4 s loop.
  Track echoing = Room(loop, 1.2, 0.4);
  // Fold the room's tail back onto the start, too.
  for (size_t i = loop.size(); i < echoing.size(); ++i) echoing[i % loop.size()] += echoing[i];
  // Cut back only after the tail has been folded in, so the loop is exactly 4 s again.
  echoing.resize(loop.size());
  return echoing;
}

// In each shout below the path ends at level 0 shortly before the given length, so the voice has
// faded out by then and only the echo rings on.
Track Shout(std::vector<VoicePoint> path, double seconds, uint32_t seed) {
  return Room(Voice(path, seconds, seed), 0.7, 0.22);
}

}  // namespace

void MakeSounds(const ContentFolder& out) {
  Save(out, "Blip1.wav", Blip(), kBlipPeak);
  Save(out, "Boing.wav", Boing(), kEffectPeak);
  Save(out, "Hut.wav", Hut(), kEffectPeak);
  Save(out, "Bling.wav", Bling(), kEffectPeak);
  Save(out, "Splosh.wav", Splosh(), kEffectPeak);
  Save(out, "SloMoOn.wav", SloMoOn(), kEffectPeak);
  Save(out, "Gong.wav", Gong(), kJinglePeak);
  Save(out, "UpRun.wav", UpRun(), kBlipPeak);
  Save(out, "gone.ogg", Gone(), kEffectPeak);
  Save(out, "Crunching.wav", Crunching(), kEffectPeak);
  Save(out, "NewPower.ogg", NewPower(), kJinglePeak);
  Save(out, "LevelComplete.ogg", LevelComplete(), kJinglePeak);
  Save(out, "Whip.wav", Whip(), kEffectPeak);
  Save(out, "Arrow.wav", Arrow(), kEffectPeak);
  // A loop under the end screen's music; the screen plays it at 0.3.
  Track fireworks = Fireworks();
  // This one doesn't go through Save: trimming would change the loop's length and the declick
  // would fade both ends, and either would be heard at the seam.
  Normalise(fireworks, kMusicPeak);
  WriteWav(out.Prepare("Music/Fireworks.wav"), MonoSound(fireworks));
  Save(out, "Heyai.wav", Shout({{0, 'h', 230, 0.5}, {0.05, 'e', 240, 1.0}, {0.2, 'a', 290, 1.0}, {0.32, 'i', 260, 0.9},
                                {0.48, 'i', 210, 0.0}}, 0.55, 21), kVoicePeak);
  Save(out, "oowah.wav", Shout({{0, 'u', 190, 0.4}, {0.14, 'u', 200, 0.9}, {0.24, 'a', 260, 1.0}, {0.45, 'a', 230, 0.8},
                                {0.62, 'a', 190, 0.0}}, 0.7, 22), kVoicePeak);
  Save(out, "Cheaa.wav", Shout({{0, 'c', 250, 0.5}, {0.07, 'e', 260, 1.0}, {0.16, 'a', 280, 1.0}, {0.45, 'a', 240, 0.8},
                                {0.6, 'a', 200, 0.0}}, 0.65, 23), kVoicePeak);
  Save(out, "SenSei2.wav", Shout({{0, 's', 210, 0.6}, {0.1, 'e', 215, 1.0}, {0.22, 'n', 210, 0.8}, {0.3, 's', 230, 0.6},
                                  {0.38, 'e', 240, 1.0}, {0.52, 'i', 220, 0.9}, {0.7, 'i', 190, 0.0}}, 0.75, 24), kVoicePeak);
  Save(out, "Waaa.wav", Shout({{0, 'u', 260, 0.5}, {0.07, 'a', 300, 1.0}, {0.5, 'a', 270, 0.9}, {0.8, 'a', 220, 0.0}},
                              0.85, 25), kVoicePeak);
}
