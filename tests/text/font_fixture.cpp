/*
 * Puts font files together in memory for the loading tests. The builder's calls append to one byte
 * string and return the builder, so whole records and broken pieces can be chained. StreamOver
 * then copies the bytes into a bank that the loader reads like a file.
 */
#include "font_fixture.h"

#include <vector>

#include "png_writer.h"

std::string SolidPng(int width, int height, uint32_t argb) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    // The colour has alpha on top but PNG wants it last: 0xFF00FF00 becomes the bytes 00 FF 00 FF.
    rgba[i] = static_cast<uint8_t>(argb >> 16);
    rgba[i + 1] = static_cast<uint8_t>(argb >> 8);
    rgba[i + 2] = static_cast<uint8_t>(argb);
    rgba[i + 3] = static_cast<uint8_t>(argb >> 24);
  }
  return EncodePng(width, height, rgba);
}

FontFileBuilder& FontFileBuilder::Int(int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>(v >> shift));
  return *this;
}

FontFileBuilder& FontFileBuilder::Line(const std::string& text) {
  bytes_ += text;
  bytes_.push_back('\n');
  return *this;
}

FontFileBuilder& FontFileBuilder::Raw(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

FontFileBuilder& FontFileBuilder::Record(int code, const std::string& tag, const std::string& png,
                                         GlyphMetrics m) {
  // The metrics are written as given and not checked against the picture, so tests can make them
  // disagree.
  return Int(code)
      .Line(tag)
      .Int(0)
      .Raw(png)
      .Line("")
      .Int(0)
      .Int(m.offsetX)
      .Int(m.offsetY)
      .Int(m.width)
      .Int(m.height)
      .Int(m.advance)
      .Line("");
}

Ref<TStream> StreamOver(const std::string& bytes) {
  Ref<TBank> bank = AllocateBank(static_cast<int64_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), bank->Buf());
  return TBankStream::Create(bank);
}

std::string SmallFontPath() { return KAGEROU_CONTENT_DIR "/Extras/NinjaFont.fmf"; }
std::string BigFontPath() { return KAGEROU_CONTENT_DIR "/Extras/BigNinjaFont.fmf"; }
