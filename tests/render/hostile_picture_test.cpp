// Pictures the decoder must refuse: other formats, oversized PNGs and the
// damaged files kept in tests/hostile/picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

namespace {

Ref<TStream> StreamOver(const std::string& bytes) {
  Ref<TBank> bank = AllocateBank(static_cast<int64_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), bank->Buf());
  return TBankStream::Create(bank);
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Produces a valid PNG of the given size with the platform's own encoder, so that in the size test
// only the dimensions can cause a refusal. The encoder writes to a path, hence the detour through
// a file.
std::string PngOfSize(int width, int height) {
  // The process number keeps test processes running at the same time from overwriting each other's
  // file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("hostile_picture_" + std::to_string(getpid()) + ".png");
  EXPECT_TRUE(SavePixmapPNG(std::make_shared<TPixmap>(width, height), path.string()));
  std::string bytes = FileBytes(path);
  std::filesystem::remove(path);
  return bytes;
}

// Every way the decoder refuses looks the same to its callers.
void ExpectRefused(const std::string& bytes) {
  Ref<TStream> stream = StreamOver(bytes);
  EXPECT_FALSE(LoadPixmap(stream));
  // A refusal must leave the stream at its start. The second loader below is then given the same
  // bytes from the beginning, and not an already exhausted stream.
  EXPECT_EQ(stream->Pos(), 0);
  EXPECT_FALSE(LoadFreeImageBitmap(stream));
}

}  // namespace

TEST(HostilePicture, EveryKeptFileIsRefused) {
  // The macro has to be a string literal, because it is joined to the rest of the path at compile
  // time.
  const std::filesystem::path folder = KAGEROU_SOURCE_DIR "/tests/hostile/picture";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Adds the file's name to any failure reported inside ExpectRefused, which knows only the
    // bytes.
    SCOPED_TRACE(entry.path().filename().string());
    ExpectRefused(FileBytes(entry.path()));
    ++files;
  }
  // With an empty folder the loop would check nothing and the test would pass, so at least one
  // file is required.
  EXPECT_GT(files, 0);
}

// The decoder can read these, but the game's pictures are PNG only.
TEST(HostilePicture, OtherFormatsAreRefused) {
  // The lengths are given explicitly because the pieces contain zero bytes, at which a plain
  // literal would end. They add up to 30 + 24 + 4 = 58 bytes.
  const std::string bmp = std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0", 30) +
                          std::string(24, '\0') + std::string("\xff\xff\xff\0", 4);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"bmp", bmp},
      {"ppm", std::string("P6\n1 1\n255\n\xff\0\0", 14)},
      {"pgm", std::string("P5\n1 1\n255\n\x80", 12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.bytes);
  }
}

TEST(HostilePicture, PngSidesAreBoundedBeforeDecoding) {
  // A side of 4096 is still accepted and 4097 is not, and each side is tested alone with the other
  // at 1. The thin pictures have few pixels, so the limit must apply to the side and not to the
  // area.
  const struct {
    int width, height;
    bool loads;
  } cases[] = {
      {4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}, {5000, 5000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::string png = PngOfSize(c.width, c.height);
    if (c.loads) {
      const Ref<TPixmap> pixmap = LoadPixmap(StreamOver(png));
      // Stops the test here on a null pixmap, since the next lines dereference it.
      ASSERT_TRUE(pixmap);
      EXPECT_EQ(pixmap->width, c.width);
      EXPECT_EQ(pixmap->height, c.height);
    } else {
      ExpectRefused(png);
    }
  }
}
