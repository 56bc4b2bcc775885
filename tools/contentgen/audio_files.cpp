/*
 * Turns float samples into finished sound files, either by writing a PCM header and rounded
 * samples directly or by feeding blocks through the Vorbis encoder and an Ogg stream. Both writers
 * open the file first, limit samples to -1..1, and check the stream once at the end, since a
 * failed write leaves it in a failed state. Errors come out as std::runtime_error, and a partly
 * written file may then remain.
 */
#include "audio_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

// WAV wants the low byte first on any machine, so the bytes are split by hand. Negative values
// keep their two's complement form: -2 becomes FE FF.
void Put16(std::ofstream& f, int v) {
  uint8_t b[2] = {uint8_t(v & 255), uint8_t((v >> 8) & 255)};
  f.write(reinterpret_cast<char*>(b), 2);
}

void Put32(std::ofstream& f, uint32_t v) {
  uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  f.write(reinterpret_cast<char*>(b), 4);
}

std::ofstream Open(const std::string& path) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot write " + path);
  return f;
}

void WritePage(std::ofstream& f, const ogg_page& page) {
  f.write(reinterpret_cast<const char*>(page.header), page.header_len);
  f.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

void WriteWav(const std::string& path, const SoundBuffer& sound) {
  std::ofstream f = Open(path);
  // Two bytes per sample, counted over all channels: 44100 mono samples give 88200 bytes.
  uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
  f.write("RIFF", 4);
  // The size leaves out the first 8 bytes of the file. The 36 is "WAVE" (4), the format chunk (8 +
  // 16) and the data chunk's header (8), so 88200 data bytes give 88236.
  Put32(f, 36 + dataBytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);
  Put16(f, sound.channels);
  Put32(f, uint32_t(sound.rate));
  Put32(f, uint32_t(sound.rate * sound.channels * 2));
  Put16(f, sound.channels * 2);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, dataBytes);
  // Clamping comes first because a louder sample would wrap round in 16 bits. Full scale maps to
  // 32767 and -32767, and 0.5 to 16384.
  for (float s : sound.samples) Put16(f, int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
  if (!f) throw std::runtime_error("cannot write " + path);
}

void WriteOgg(const std::string& path, const SoundBuffer& sound, float quality) {
  std::ofstream f = Open(path);
  vorbis_info info;
  vorbis_info_init(&info);
  // The settings must be in info before the analysis state is built from it.
  if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, quality) != 0)
    throw std::runtime_error("vorbis encoder refused the settings for " + path);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "contentgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x4b414745);
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing forces the three header packets out even though their last page is not full, so that
  // audio data begins on a fresh page, as Vorbis in Ogg requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) WritePage(f, page);

  // Takes every block the encoder has ready, passes it through bitrate management and writes the
  // pages that are full. It must follow each vorbis_analysis_wrote; unfinished pages stay in the
  // stream for later.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) WritePage(f, page);
      }
    }
  };
  // Feeding in pieces keeps the encoder's buffer small: 10000 frames go in as 4096, 4096 and 1808.
  const size_t frames = sound.Frames(), chunk = 4096;
  for (size_t start = 0; start < frames; start += chunk) {
    size_t n = std::min(chunk, frames - start);
    // The encoder wants one array per channel, so the loop below separates the interleaved
    // samples: with two channels, frame 5 is read from samples 10 and 11.
    float** buffer = vorbis_analysis_buffer(&dsp, int(n));
    for (size_t i = 0; i < n; ++i)
      for (int c = 0; c < sound.channels; ++c)
        buffer[c][i] = std::clamp(sound.samples[(start + i) * sound.channels + c], -1.0f, 1.0f);
    vorbis_analysis_wrote(&dsp, int(n));
    drain();
  }
  // Zero frames marks the end of the input. The encoder then releases its last blocks, and the
  // flush after the drain writes the final page however little it holds.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page)) WritePage(f, page);

  // Teardown runs opposite to the setup; info goes last because the analysis state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  if (!f) throw std::runtime_error("cannot write " + path);
}
