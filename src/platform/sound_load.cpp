/*
 * Reads a stream to its end, has the bytes decoded and sets the loop flag; read, memory and
 * decoding failures all come out as null.
 */
#include <exception>
#include <vector>

#include "platform/audio.h"
#include "platform/sound_decode.h"

namespace {

std::vector<uint8_t> ReadRest(TStream& stream) {
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  for (;;) {
    // A read may return less than a full chunk, so only 0 or less ends the loop.
    const int count = stream.Read(chunk, sizeof chunk);
    if (count <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + count);
  }
  return bytes;
}

}  // namespace

Ref<TSound> LoadSound(Ref<TStream> stream, int flags) {
  InitAudio();
  if (!stream) return nullptr;
  try {
    const std::vector<uint8_t> bytes = ReadRest(*stream);
    Ref<TSound> sound = DecodeSound(bytes.data(), bytes.size());
    if (sound) sound->loop = (flags & SOUND_LOOP) != 0;
    return sound;
  } catch (const std::exception&) {
    return nullptr;  // an unreadable or oversized sound is a missing one
  }
}

Ref<TSound> LoadSound(const std::string& url, int flags) {
  Ref<TStream> stream = OpenUrlForReading(url);
  Ref<TSound> sound = LoadSound(stream, flags);
  // The stream overload leaves closing to its caller, which here is this function.
  if (stream) stream->Close();
  return sound;
}
