/*
 * Unpacks an Ogg Vorbis file held in memory into one run of 16-bit samples. The vorbisfile library
 * pulls its input through the read, seek and tell callbacks, which share the position in a
 * MemoryFile, and the decoding loop appends each block it gets back. The MemoryFile must outlive
 * the decoder handle.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/sound_decode.h"

namespace {

struct MemoryFile {
  const uint8_t* data;
  size_t size;
  size_t position = 0;
};

size_t ReadMemory(void* buffer, size_t size, size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  // Only whole items are handed out: 10 bytes left with a size of 4 give 2 items. At the end this
  // is 0, which the library takes as end of file.
  const size_t items = std::min(count, (file->size - file->position) / size);
  std::memcpy(buffer, file->data + file->position, items * size);
  file->position += items * size;
  return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(file->position);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(file->size);
  const ogg_int64_t target = base + offset;
  // The end itself is a valid target. Refusing anything beyond it keeps position within size, so
  // the subtraction in ReadMemory cannot wrap.
  if (target < 0 || target > static_cast<ogg_int64_t>(file->size)) return -1;
  file->position = static_cast<size_t>(target);
  return 0;
}

long TellMemory(void* source) {
  return static_cast<long>(static_cast<MemoryFile*>(source)->position);
}

struct VorbisFile {
  OggVorbis_File file;
  bool open = false;
  // ov_clear may run only on a handle that opened, hence the flag; after that every return
  // releases the decoder.
  ~VorbisFile() {
    if (open) ov_clear(&file);
  }
};

}  // namespace

// Decodes every link that shares the first link's layout; a damaged page
// ends the sound where it is, keeping what came before it, and so does
// reaching MaxSoundSamples.
Ref<TSound> DecodeOgg(const uint8_t* data, size_t size) {
  MemoryFile memory{data, size};
  // There is no close callback because the bytes belong to the caller.
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  VorbisFile vorbis;
  if (ov_open_callbacks(&memory, &vorbis.file, nullptr, 0, callbacks) != 0) return nullptr;
  vorbis.open = true;

  const vorbis_info* info = ov_info(&vorbis.file, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) return nullptr;
  auto sound = std::make_shared<TSound>();
  sound->channels = info->channels;
  sound->sampleRate = static_cast<int>(info->rate);

  // Samples are requested in the machine's own byte order so that they can be copied straight into
  // int16_t.
  const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
  char buffer[16384];
  for (;;) {
    int link = 0;
    const long bytes = ov_read(&vorbis.file, buffer, sizeof buffer, bigEndian, 2, 1, &link);
    // A hole is a gap that decoding can continue after; 0 and other errors end the loop.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    const vorbis_info* linkInfo = ov_info(&vorbis.file, link);
    if (!linkInfo || linkInfo->channels != sound->channels || linkInfo->rate != sound->sampleRate) break;
    const size_t old = sound->samples.size();
    // Samples are counted across channels: 4096 bytes are 2048 samples, or 1024 stereo pairs.
    const size_t count = std::min(static_cast<size_t>(bytes) / 2, MaxSoundSamples - old);
    sound->samples.resize(old + count);
    std::memcpy(sound->samples.data() + old, buffer, count * 2);
    if (sound->samples.size() == MaxSoundSamples) break;  // longer than any sound: the rest is left out
  }
  return sound;
}
