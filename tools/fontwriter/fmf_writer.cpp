/*
 * Lays out one glyph layer as a binary record: a character code, a tag line, the raw PNG bytes and
 * the metrics. The stream must be in binary mode, or the integers and the picture would be altered
 * on the way out.
 */
#include "fmf_writer.h"

namespace {

// Shifts an unsigned copy, so the low byte comes first on every host: 258 goes out as 02 01 00 00.
void PutInt(std::ostream& out, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

}  // namespace

void WriteGlyphRecord(std::ostream& out, int32_t code, const std::string& tag,
                      const std::string& png, const TGlyphMetrics& metrics) {
  PutInt(out, code);
  out << tag << '\n';
  PutInt(out, 0);  // unused by the reader
  // No length is written ahead of the picture, so its end can only be found from the PNG data
  // itself.
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  out << '\n';
  PutInt(out, 0);  // unused by the reader
  PutInt(out, metrics.drawOffsetX);
  PutInt(out, metrics.drawOffsetY);
  PutInt(out, metrics.drawWidth);
  PutInt(out, metrics.drawHeight);
  PutInt(out, metrics.charwidth);
  out << '\n';
}
