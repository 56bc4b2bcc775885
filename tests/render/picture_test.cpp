// Decoding pictures from streams, pixmaps, masking and rescaling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/png_length.h"
#include "platform/stream.h"

namespace {

// A 3 x 2 picture with distinct, partly transparent pixels.
Ref<TPixmap> SamplePixmap() {
  auto p = std::make_shared<TPixmap>(3, 2);
  const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0x800000FF, 0x00000000, 0xFF123456, 0xFFFFFFFF};
  // Pixels are filled row by row: i = 4 lands at x = 4 % 3 = 1, y = 4 / 3 = 1, so 0xFF123456 is
  // the middle of the second row.
  for (int i = 0; i < 6; ++i) p->WritePixel(i % 3, i / 3, colours[i]);
  return p;
}

// Saving goes to a path, so the bytes take a detour through a temporary file that is removed
// before returning. The process id in the name keeps test processes running side by side apart.
std::string PngBytes(const Ref<TPixmap>& pixmap) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("render_picture_" + std::to_string(getpid()) + ".png");
  EXPECT_TRUE(SavePixmapPNG(pixmap, path.string()));
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

// The bytes are copied into the bank, so a temporary string may be passed. An empty string gives a
// bank of size 0.
Ref<TStream> StreamOver(const std::string& bytes) {
  Ref<TBank> bank = AllocateBank(static_cast<int64_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), bank->Buf());
  return TBankStream::Create(bank);
}

}  // namespace

TEST(Picture, PngRoundTripKeepsEveryPixel) {
  const Ref<TPixmap> original = SamplePixmap();
  const Ref<TPixmap> loaded = LoadPixmap(StreamOver(PngBytes(original)));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 3);
  EXPECT_EQ(loaded->height, 2);
  // Equality includes the see-through pixels: 0x800000FF would come back with a weaker blue if
  // colours were multiplied by their alpha on the way.
  EXPECT_EQ(loaded->pixels, original->pixels);
}

// Fonts keep several pictures in one stream, each followed by more data.
TEST(Picture, StreamIsLeftJustAfterEachPicture) {
  const std::string png = PngBytes(SamplePixmap());
  const std::string tail = "after";
  // Two stray bytes come first, so the picture does not start at 0 and a decoder that counts from
  // the start of the stream is caught.
  Ref<TStream> stream = StreamOver("xy" + png + png + tail);
  stream->Seek(2);
  ASSERT_TRUE(LoadImage(stream, 2));
  // The position must be the picture's exact end, not wherever a buffered read stopped, or the
  // second picture could not be found.
  EXPECT_EQ(stream->Pos(), static_cast<int64_t>(2 + png.size()));
  ASSERT_TRUE(LoadPixmap(stream));
  EXPECT_EQ(stream->Pos(), static_cast<int64_t>(2 + 2 * png.size()));
  EXPECT_EQ(stream->ReadBytes(static_cast<int>(tail.size())), tail);
}

TEST(Picture, UndecodableDataGivesNullAndKeepsPosition) {
  const std::string png = PngBytes(SamplePixmap());
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"not a picture", "this is plain text, not a picture"},
      {"truncated png", png.substr(0, png.size() / 2)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<TStream> stream = StreamOver(c.bytes);
    EXPECT_FALSE(LoadPixmap(stream));
    // A failed load goes back to where it began, which lets the next loader try the same bytes.
    EXPECT_EQ(stream->Pos(), 0);
    EXPECT_FALSE(LoadFreeImageBitmap(stream));
  }
  // The typed empty references choose the overload, as a bare nullptr would fit several.
  EXPECT_FALSE(LoadPixmap(Ref<TStream>()));
  EXPECT_FALSE(LoadImage(Ref<TPixmap>()));
}

TEST(Picture, LoadsFromAPath) {
  const auto path = std::filesystem::temp_directory_path() / ("render_path_" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(SavePixmapPNG(SamplePixmap(), path.string()));
  const Ref<TImage> image = LoadImage(path.string(), 2);
  const Ref<TFreeImage> bitmap = LoadFreeImageBitmap(path.string());
  // Removed before the first assertion that can end the test, so a failure leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(ImagePixels(image, 0)->pixels, SamplePixmap()->pixels);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, 3);
  EXPECT_FALSE(LoadImage(path.string(), 2));  // gone now
  EXPECT_FALSE(LoadPixmap(path.string()));
}

TEST(Picture, PngLengthWalksChunks) {
  const std::string png = PngBytes(SamplePixmap());
  const auto* bytes = reinterpret_cast<const uint8_t*>(png.data());
  EXPECT_EQ(PngLength(bytes, png.size()), png.size());
  const std::string longer = png + "trailing";
  EXPECT_EQ(PngLength(reinterpret_cast<const uint8_t*>(longer.data()), longer.size()), png.size());
  // One byte short is already no picture: the answer is 0, not the length of the whole chunks
  // before the cut.
  EXPECT_EQ(PngLength(bytes, png.size() - 1), 0u);  // IEND cut short
  std::string huge = png;
  // Byte 8 follows the 8-byte signature and is the top byte of the first chunk's big-endian
  // length. The header chunk's 13 becomes 0x7F00000D, over two billion, which the walk must refuse
  // instead of following.
  huge[8] = '\x7F';  // first chunk claims far more bytes than there are
  EXPECT_EQ(PngLength(reinterpret_cast<const uint8_t*>(huge.data()), huge.size()), 0u);
}

TEST(Picture, MaskColourBecomesTransparentWithNeighbourColour) {
  auto p = std::make_shared<TPixmap>(3, 1);
  p->WritePixel(0, 0, 0xFF0000C8);  // blue 200
  p->WritePixel(1, 0, 0xFFFF00FF);  // the mask colour
  p->WritePixel(2, 0, 0x100000FA);  // blue 250, nearly transparent
  const Ref<TPixmap> masked = MaskPixmapColor(p, 255, 0, 255);
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->ReadPixel(0, 0), 0xFF0000C8u);
  // Both neighbours count alike whatever their alpha: (200 + 250) / 2 = 225 = 0xE1. Weighted by
  // alpha, the nearly transparent one would hardly count and the mean would be about 203.
  EXPECT_EQ(masked->ReadPixel(1, 0), 0x000000E1u);  // mean of 200 and 250, no alpha
  EXPECT_EQ(masked->ReadPixel(2, 0), 0xFF0000FAu);  // other colours become opaque
  EXPECT_EQ(p->ReadPixel(1, 0), 0xFFFF00FFu);       // the source is untouched
}

TEST(Picture, RescaleAndCopy) {
  auto big = std::make_shared<TPixmap>(200, 100);
  std::fill(big->pixels.begin(), big->pixels.end(), 0xFF336699u);
  Ref<TFreeImage> bitmap = TFreeImage::CreateFromPixmap(big);
  ASSERT_TRUE(bitmap);
  Ref<TFreeImage> small = bitmap->rescale(152, 76, 1);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 152);
  EXPECT_EQ(small->height, 76);
  Ref<TPixmap> pixels = small->getPixmap();
  ASSERT_TRUE(pixels);
  // The centre of the 152 x 76 result. Any resampling filter must give a flat colour back here, so
  // the check does not depend on which one is used.
  EXPECT_EQ(pixels->ReadPixel(76, 38), 0xFF336699u);  // a flat colour stays flat
  // A zero or negative side gives null, not an empty picture.
  EXPECT_FALSE(bitmap->rescale(0, 10, 1));
  EXPECT_FALSE(bitmap->rescale(10, -1, 1));
  bitmap->Free();
  // Freeing again must do nothing, and a freed bitmap has no pixels left to give.
  bitmap->Free();
  EXPECT_FALSE(bitmap->getPixmap());

  Ref<TPixmap> copy = big->Copy();
  // The copy owns its pixels, so writing to it must not show in the source.
  copy->WritePixel(0, 0, 0);
  EXPECT_EQ(big->ReadPixel(0, 0), 0xFF336699u);
}

TEST(Image, HandlesFramesAndAutomaticCentring) {
  auto a = std::make_shared<TPixmap>(10, 6), b = std::make_shared<TPixmap>(10, 6);
  // Automatic centring is a global setting that applies when an image is made, so it is set here
  // instead of relying on what ran before.
  SetAutoCentreHandle(0);
  Ref<TImage> image = CreateImageFromPixmaps({a, b}, -1);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Frames(), 2);
  // Flags of -1 stand for the defaults, masked and filtered. The image loaded further down with 2
  // is only filtered.
  EXPECT_EQ(image->flags, MASKEDIMAGE | FILTEREDIMAGE);
  EXPECT_EQ(image->handle_x, 0);
  CentreImageHandle(image);
  EXPECT_FLOAT_EQ(image->handle_x, 5);
  EXPECT_FLOAT_EQ(image->handle_y, 3);
  // A handle may lie outside the picture and between pixels: it is neither clamped nor rounded.
  SetImageHandle(image, -2, 4.5f);
  EXPECT_FLOAT_EQ(image->handle_x, -2);
  EXPECT_FLOAT_EQ(image->handle_y, 4.5f);

  SetAutoCentreHandle(1);
  Ref<TImage> centred = LoadImage(std::make_shared<TPixmap>(7, 3), 2);
  // Switched off again before the assertion below can end the test, or later images would be
  // centred too.
  SetAutoCentreHandle(0);
  ASSERT_TRUE(centred);
  // Half of an odd size keeps its fraction: 7 / 2 = 3.5 and 3 / 2 = 1.5.
  EXPECT_FLOAT_EQ(centred->handle_x, 3.5f);
  EXPECT_FLOAT_EQ(centred->handle_y, 1.5f);
  EXPECT_EQ(centred->flags, FILTEREDIMAGE);

  EXPECT_FALSE(CreateImageFromPixmaps({a, std::make_shared<TPixmap>(10, 7)}));  // frames of two sizes
  EXPECT_FALSE(CreateImageFromPixmaps({}));
  SetImageHandle(nullptr, 1, 1);  // a null image is ignored
  CentreImageHandle(nullptr);
}
