// Finding the end of a PNG inside a longer stream without trusting its sizes.
#include "text/png_extent.h"

#include <gtest/gtest.h>

#include "font_fixture.h"

namespace {

// Patches a by-value copy, so the caller's picture stays intact. PNG lengths are big-endian:
// 0x7FFFFFFF becomes 7F FF FF FF in bytes 8 to 11.
std::string WithChunkLength(std::string png, uint32_t length) {
  // The first chunk (IHDR) length sits right after the signature.
  for (int i = 0; i < 4; ++i) png[8 + i] = static_cast<char>(length >> (24 - 8 * i));
  return png;
}

TEST(PngExtent, PictureEndsAtIendWhateverFollows) {
  const std::string png = SolidPng(3, 2);
  // The two leading bytes check that the extent is measured from the current position, not from
  // the start of the stream.
  Ref<TStream> stream = StreamOver("ab" + png + "\nMORE BYTES");
  stream->Seek(2);
  Ref<TStream> picture;
  ASSERT_EQ(ReadEmbeddedPng(*stream, picture), PngExtent::Complete);
  EXPECT_EQ(stream->Pos(), static_cast<int64_t>(2 + png.size()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), static_cast<int64_t>(png.size()));
  EXPECT_EQ(picture->ReadBytes(static_cast<int>(png.size())), png);
}

TEST(PngExtent, BrokenPicturesNeverReadOutsideTheStream) {
  const std::string png = SolidPng(3, 2);
  struct BrokenCase {
    const char* name;
    std::string bytes;
    PngExtent result;
    bool atEnd;  // else left where it was
  };
  // IEND takes 12 bytes (length, type and CRC of 4 each, no data), so cutting 12 leaves only whole
  // chunks, while cutting 20 also breaks the one before. As signed 32-bit values, 0xFFFFFFF0 is
  // negative and 0x7FFFFFFF the largest positive.
  const BrokenCase cases[] = {
      {"no signature", "GIF89a" + png, PngExtent::NotPng, false},
      {"short signature", png.substr(0, 5), PngExtent::NotPng, false},
      {"cut in a chunk", png.substr(0, png.size() - 20), PngExtent::Truncated, true},
      {"cut before IEND", png.substr(0, png.size() - 12), PngExtent::Truncated, true},
      {"huge chunk length", WithChunkLength(png, 0xFFFFFFF0u), PngExtent::Truncated, true},
      {"length past the end", WithChunkLength(png, 0x7FFFFFFFu), PngExtent::Truncated, true},
  };
  for (const BrokenCase& c : cases) {
    Ref<TStream> stream = StreamOver(c.bytes);
    Ref<TStream> picture;
    EXPECT_EQ(ReadEmbeddedPng(*stream, picture), c.result) << c.name;
    EXPECT_FALSE(picture) << c.name;
    // NotPng leaves the position untouched; Truncated uses up the stream.
    EXPECT_EQ(stream->Pos(), c.atEnd ? stream->Size() : 0) << c.name;
  }
}

}  // namespace
