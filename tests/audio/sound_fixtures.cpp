/*
 * Builds audio in memory three ways: a TSound filled straight from samples, a WAV laid out field
 * by field, and Ogg Vorbis streams. Both Ogg makers go through VorbisWriter: construction writes
 * the header pages, Add queues packets and takes the pages that are ready, and Finish flushes the
 * remainder. They differ in where packets come from, the encoder or a hand-filled struct.
 */
#include "sound_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

Ref<TSound> MakeSound(std::vector<int16_t> samples, int sampleRate, int channels, bool loop) {
  auto sound = std::make_shared<TSound>();
  sound->samples = std::move(samples);
  sound->sampleRate = sampleRate;
  sound->channels = channels;
  sound->loop = loop;
  return sound;
}

namespace {

// Low byte first, as WAV fields need: Put(out, 0x1234, 2) appends 0x34, then 0x12. Bytes above the
// requested count are dropped, and the count must not exceed 4, the size of the value.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const std::string& tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

// The page only points into memory owned by the stream, so its bytes are copied before the next
// libogg call.
void PutPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> MakeWav(const std::vector<int>& samples, int bits, int channels, int rate,
                             int format) {
  const int width = bits / 8;
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * width);
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // The size counts what follows this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data
  // header, 36 in all, plus the samples.
  Put(out, 36 + dataSize, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, format, 2);
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * channels * width, 4);
  Put(out, channels * width, 2);
  Put(out, bits, 2);
  PutTag(out, "data");
  Put(out, dataSize, 4);
  // Negative samples keep their low bytes in two's complement: -2 at 16 bits becomes FE FF.
  for (int sample : samples) Put(out, static_cast<uint32_t>(sample), width);
  return out;
}

namespace {

// A Vorbis stream being written: the three header packets first, then
// whatever packets the caller adds, paged as they come.
class VorbisWriter {
 public:
  VorbisWriter(int channels, int rate) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) std::abort();
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 1);
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing forces out partly filled pages, so the audio starts on a fresh page as Ogg Vorbis
    // requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) PutPage(out, page);
  }
  ~VorbisWriter() {
    // Info is cleared last because the dsp state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  void Add(ogg_packet& packet) {
    ogg_stream_packetin(&stream, &packet);
    ogg_page page;
    while (ogg_stream_pageout(&stream, &page) != 0) PutPage(out, page);
  }
  std::vector<uint8_t> Finish() {
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) PutPage(out, page);
    return out;
  }

  // Public because MakeOggSine drives the encoder through dsp and block. The dsp state points at
  // info, so a writer must not be copied or moved.
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  std::vector<uint8_t> out;
};

}  // namespace

std::vector<uint8_t> MakeOggSine(int frames, int channels, int rate, double frequency) {
  VorbisWriter writer(channels, rate);
  float** buffer = vorbis_analysis_buffer(&writer.dsp, frames);
  for (int i = 0; i < frames; ++i) {
    const auto value =
        static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * frequency * i / rate));
    for (int c = 0; c < channels; ++c) buffer[c][i] = value;
  }
  vorbis_analysis_wrote(&writer.dsp, frames);
  // Writing zero frames marks the end of the input, which lets the encoder release its last
  // blocks.
  vorbis_analysis_wrote(&writer.dsp, 0);

  ogg_packet packet;
  while (vorbis_analysis_blockout(&writer.dsp, &writer.block) == 1) {
    vorbis_analysis(&writer.block, nullptr);
    vorbis_bitrate_addblock(&writer.block);
    while (vorbis_bitrate_flushpacket(&writer.dsp, &packet) == 1) writer.Add(packet);
  }
  return writer.Finish();
}

std::vector<uint8_t> MakeOggOfEmptyPackets(int packets) {
  VorbisWriter writer(2, 44100);
  unsigned char longBlock = 0x02;  // an audio packet in mode 1 and nothing more
  for (int i = 0; i < packets; ++i) {
    ogg_packet packet{};
    packet.packet = &longBlock;
    packet.bytes = 1;
    packet.packetno = 3 + i;
    // Widened before multiplying, since 2097152 packets would already overflow a 32-bit product.
    packet.granulepos = static_cast<ogg_int64_t>(i + 1) * 1024;
    packet.e_o_s = i == packets - 1;
    writer.Add(packet);
  }
  return writer.Finish();
}
