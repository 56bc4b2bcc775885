/*
 * Builds small WAV and Ogg Vorbis files in memory, decodes them and checks rate, channels and the
 * interleaved 16-bit samples. Intact files fix the conversion rules; cut, altered or oversized
 * ones fix what is kept and what is refused, a refusal being a null sound rather than an
 * exception. The last tests go through LoadSound, which takes a stream or a path and sets the loop
 * flag.
 */
#include "platform/sound_decode.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/stream.h"
#include "sound_fixtures.h"

namespace {

Ref<TSound> Decode(const std::vector<uint8_t>& bytes) {
  // For an empty vector the size is 0 and data() may be null, so the decoder has to cope with that
  // pair.
  return DecodeSound(bytes.data(), bytes.size());
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SoundDecode, WavSampleFormatsBecomeSigned16Bit) {
  struct Case {
    const char* name;
    int bits, channels, rate;
    std::vector<int> raw;
    std::vector<int16_t> expected;
    int format;
  };
  // 8-bit samples are unsigned around 0x80, so 0x90 becomes 16 << 8 = 4096. 24-bit samples keep
  // their upper 16 bits: 0x123456 gives 0x1234. Floats are given as bit patterns and scaled by
  // 32767, so 0.5 gives 16384 after rounding, -1 gives -32767 and 2 is clamped to 32767.
  const std::vector<Case> cases = {
      {"8-bit mono", 8, 1, 11025, {0x80, 0xff, 0x00, 0x90}, {0, 127 << 8, -32768, 16 << 8}, 1},
      {"8-bit stereo", 8, 2, 22050, {0x80, 0x40, 0xc0, 0x80}, {0, -64 << 8, 64 << 8, 0}, 1},
      {"16-bit mono", 16, 1, 44100, {0, 0x7fff, 0x8000, 0xfffe}, {0, 32767, -32768, -2}, 1},
      {"16-bit stereo", 16, 2, 48000, {1234, 0xfb2e, 0, 0x7fff}, {1234, -1234, 0, 32767}, 1},
      {"24-bit mono", 24, 1, 96000, {0x123456, 0x7fffff, 0x800000, 0}, {0x1234, 32767, -32768, 0},
       1},
      {"float mono (0.5, -1, 2, 0)", 32, 1, 8000, {0x3f000000, int(0xbf800000), 0x40000000, 0},
       {16384, -32767, 32767, 0}, 3},
  };
  for (const Case& c : cases) {
    Ref<TSound> sound = Decode(MakeWav(c.raw, c.bits, c.channels, c.rate, c.format));
    ASSERT_TRUE(sound) << c.name;
    EXPECT_EQ(sound->sampleRate, c.rate) << c.name;
    EXPECT_EQ(sound->channels, c.channels) << c.name;
    EXPECT_EQ(sound->samples, c.expected) << c.name;
    EXPECT_FALSE(sound->loop) << c.name;
  }
}

TEST(SoundDecode, OggVorbisDecodesToItsLengthAndLevel) {
  struct Case {
    int channels, rate, frames;
  };
  for (const Case& c : {Case{1, 44100, 4410}, Case{2, 22050, 30000}}) {
    Ref<TSound> sound = Decode(MakeOggSine(c.frames, c.channels, c.rate, 441.0));
    ASSERT_TRUE(sound) << c.channels << " channels";
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->sampleRate, c.rate);
    // Vorbis decodes in blocks, so the exact length also shows that the padding of the last block
    // is cut off.
    ASSERT_EQ(sound->samples.size(), static_cast<size_t>(c.frames * c.channels));
    // A half-scale sine has an RMS of 0.5 / sqrt 2 of full scale.
    double sum = 0;
    for (int16_t s : sound->samples) sum += static_cast<double>(s) * s;
    const double rms = std::sqrt(sum / static_cast<double>(sound->samples.size())) / 32768.0;
    // Vorbis is lossy, so the level is compared and not the single samples; the expected value is
    // about 0.354.
    EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.03);
  }
}

TEST(SoundDecode, FormatIsToldByContent) {
  EXPECT_TRUE(Decode(MakeWav({1, 2}, 16, 1, 8000)));
  EXPECT_TRUE(Decode(MakeOggSine(1000, 1, 8000, 100)));
  std::vector<uint8_t> notWave = MakeWav({1, 2}, 16, 1, 8000);
  // Byte 8 is the first letter of "WAVE"; the RIFF signature before it stays whole.
  notWave[8] = 'X';
  EXPECT_FALSE(Decode(notWave)) << "RIFF of another kind";
}

// Covers no bytes at all, signatures with nothing usable behind them, and data of no known format.
TEST(SoundDecode, GarbageGivesNull) {
  const std::vector<std::vector<uint8_t>> inputs = {
      {},
      Bytes("R"),
      Bytes("RIFF"),
      Bytes("RIFF\x24\0\0\0WAVE"),
      Bytes("OggS"),
      Bytes("OggS this is not a vorbis stream at all, only words"),
      Bytes("ID3\x03\0\0\0\0\0\0 some mp3"),
      std::vector<uint8_t>(4096, 0xff),
  };
  for (const auto& input : inputs) {
    EXPECT_FALSE(Decode(input)) << std::string(input.begin(), input.end());
  }
}

TEST(SoundDecode, WavWithImpossibleLayoutGivesNull) {
  // Six samples make two whole frames of three channels, so the channel count is the only thing
  // wrong.
  std::vector<uint8_t> wav = MakeWav({1, 2, 3, 4, 5, 6}, 16, 3, 8000);
  EXPECT_FALSE(Decode(wav)) << "three channels";
  wav = MakeWav({1, 2}, 16, 1, 8000);
  // Bytes 24 to 27 of the header hold the sample rate; byte 34 below is the low byte of the bits
  // per sample. The file is built anew in between, so each fault is tested alone.
  wav[24] = wav[25] = wav[26] = wav[27] = 0;
  EXPECT_FALSE(Decode(wav)) << "rate 0";
  wav = MakeWav({1, 2}, 16, 1, 8000);
  wav[34] = 12;
  EXPECT_FALSE(Decode(wav)) << "12-bit samples";
}

// A cut inside the headers loses the sound; a cut inside the samples keeps
// the whole frames before it (none when it falls right after the headers).
TEST(SoundDecode, TruncatedWavNeverReadsPastItsEnd) {
  const std::vector<int> raw = {100, -100, 200, -200, 300, -300};
  const std::vector<uint8_t> wav = MakeWav(raw, 16, 2, 8000);
  // 12 bytes of RIFF header, 24 of "fmt " chunk and 8 of data chunk header.
  const size_t header = 44;
  for (size_t cut = 0; cut < wav.size(); ++cut) {
    // A copy that ends at the cut, so the bytes after it are not there to be read by mistake.
    std::vector<uint8_t> part(wav.begin(), wav.begin() + static_cast<std::ptrdiff_t>(cut));
    Ref<TSound> sound = Decode(part);
    if (cut < header) {
      EXPECT_FALSE(sound) << "cut at " << cut;
      continue;
    }
    ASSERT_TRUE(sound) << "cut at " << cut;
    // A stereo frame takes four bytes: a cut at 51 leaves seven bytes of samples, hence one frame
    // and two samples.
    const size_t frames = (cut - header) / 4;
    ASSERT_EQ(sound->samples.size(), frames * 2) << "cut at " << cut;
    for (size_t i = 0; i < sound->samples.size(); ++i) EXPECT_EQ(sound->samples[i], raw[i]);
  }
}

// A data chunk that declares 4 GB in a short file reads as a truncated file,
// within memory the file's size can justify: run with 1 GB more than the
// process has, where asking for the declared size would fail.
TEST(SoundDecode, AChunkLongerThanTheFileIsReadAsTruncated) {
  const std::vector<int> raw = {100, -100, 200, -200};
  std::vector<uint8_t> wav = MakeWav(raw, 16, 1, 8000);
  for (size_t i = 40; i < 44; ++i) wav[i] = 0xFF;  // the data chunk's length
  // Output still in the buffers would otherwise be copied into the child as well.
  std::fflush(nullptr);
  // The memory limit must not hold for the tests that follow, so only a child process takes it on.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    long pages = 0;
    // The first number in statm is the process's whole address space in pages. If it cannot be
    // read, pages stays 0 and the limit is 1 GB in all.
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (1ull << 30);
    const rlimit memory = {limit, limit};
    setrlimit(RLIMIT_AS, &memory);
    Ref<TSound> sound = Decode(wav);
    // Leaves without running the test program's exit handlers a second time; the exit code carries
    // the result to the parent.
    _exit(sound && sound->samples == std::vector<int16_t>{100, -100, 200, -200} ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code, so both conditions are needed.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Chunks of odd length are followed by a pad byte. A chunk before the
// samples that is walked without it puts every later chunk off by one.
TEST(SoundDecode, AnOddLengthChunkBeforeTheDataIsSteppedOverWithItsPadByte) {
  const std::vector<int> raw = {100, -100, 200, -200};
  for (bool dataCut : {false, true}) {
    std::vector<uint8_t> wav = MakeWav(raw, 16, 1, 8000);
    // The chunk declares three bytes and takes four with its pad. The length 12 is given because
    // the text contains zero bytes.
    const std::vector<uint8_t> odd = Bytes(std::string("LIST\x03\0\0\0abc\0", 12));
    wav.insert(wav.begin() + 36, odd.begin(), odd.end());  // after "fmt "
    // The RIFF size leaves out its own eight-byte header; 64 - 8 = 56 fits in the one byte set
    // here.
    wav[4] = static_cast<uint8_t>(wav.size() - 8);
    // The inserted 12 bytes move the data chunk from 36 to 48, so its length is now at 52. It
    // declares 255 bytes where 8 follow, which takes the pad byte through the truncated case too.
    if (dataCut) wav[52] = 0xFF;  // the data chunk declares more than the file holds
    Ref<TSound> sound = Decode(wav);
    ASSERT_TRUE(sound) << dataCut;
    EXPECT_EQ(sound->samples, (std::vector<int16_t>{100, -100, 200, -200})) << dataCut;
  }
}

// SDL would read a file that starts at "WAVE", but then its chunks go
// unchecked; the game's files always have the RIFF header.
TEST(SoundDecode, WavWithoutTheRiffHeaderGivesNull) {
  const std::vector<uint8_t> wav = MakeWav({1, 2, 3, 4}, 16, 1, 8000);
  // The whole file decodes, so the refusal below can only come from the missing first eight bytes.
  ASSERT_TRUE(DecodeWav(wav.data(), wav.size()));
  const std::vector<uint8_t> headless(wav.begin() + 8, wav.end());
  EXPECT_FALSE(DecodeWav(headless.data(), headless.size()));
}

TEST(SoundDecode, AnOggLongerThanAnySoundEndsAtTheBound) {
  // A packet gives 1024 stereo frames, that is 2048 samples; the 100 extra packets carry the sound
  // past the bound.
  const int packets = static_cast<int>(MaxSoundSamples / 2048) + 100;
  const std::vector<uint8_t> ogg = MakeOggOfEmptyPackets(packets);
  ASSERT_LT(ogg.size(), 100000u);
  Ref<TSound> sound = Decode(ogg);
  ASSERT_TRUE(sound);
  // The sound is kept and cut at the bound, not refused.
  EXPECT_EQ(sound->samples.size(), MaxSoundSamples);
}

TEST(SoundDecode, DamagedOggNeverCrashes) {
  const std::vector<uint8_t> ogg = MakeOggSine(20000, 1, 22050, 300);
  for (size_t cut = 0; cut < ogg.size(); cut += 97) {
    std::vector<uint8_t> part(ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(cut));
    Ref<TSound> sound = Decode(part);
    // Null and a shorter sound are both accepted; what must not happen is a crash or more samples
    // than were encoded.
    if (sound) {
      EXPECT_LE(sound->samples.size(), 20000u) << "cut at " << cut;
    }
  }
  std::vector<uint8_t> scribbled = ogg;
  // Starting at 200 keeps the "OggS" signature, so the data still reaches the Ogg decoder.
  for (size_t i = 200; i < scribbled.size(); i += 13) scribbled[i] ^= 0x5a;
  Ref<TSound> sound = Decode(scribbled);
  if (sound) {
    EXPECT_LE(sound->samples.size(), 20000u);
  }
}

TEST(LoadSound, ReadsTheRestOfAStreamAndTakesTheLoopFlag) {
  const std::vector<uint8_t> wav = MakeWav({5, 6, 7}, 16, 1, 8000);
  for (int flags : {0, static_cast<int>(SOUND_LOOP)}) {
    Ref<TBank> bank = AllocateBank(static_cast<int64_t>(wav.size()));
    bank->bytes = wav;
    Ref<TSound> sound = LoadSound(TBankStream::Create(bank), flags);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples, (std::vector<int16_t>{5, 6, 7}));
    EXPECT_EQ(sound->loop, flags == SOUND_LOOP);
  }
  // A null stream gives a null sound, so the result of a failed open can be passed straight on.
  EXPECT_FALSE(LoadSound(Ref<TStream>()));
}

TEST(LoadSound, OpensAFileByItsPath) {
  const std::string path = std::string(KAGEROU_BINARY_DIR) + "/audio_test_tone.snd";
  const std::vector<uint8_t> ogg = MakeOggSine(800, 1, 8000, 200);
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()),
                                               static_cast<std::streamsize>(ogg.size()));
  Ref<TSound> sound = LoadSound(path, SOUND_LOOP);
  // Removed before the checks, because a failed ASSERT_TRUE would leave the test and the file
  // behind.
  std::remove(path.c_str());
  ASSERT_TRUE(sound) << "an Ogg file under another name";
  EXPECT_EQ(sound->samples.size(), 800u);
  EXPECT_TRUE(sound->loop);
  EXPECT_FALSE(LoadSound(std::string(KAGEROU_BINARY_DIR) + "/no such sound.wav"));
}

}  // namespace
