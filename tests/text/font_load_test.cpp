// Reading ".fmf" font files: tables, handles, replacing records, and every
// kind of bad file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "font_fixture.h"
#include "platform/draw.h"
#include "text/bitmap_font.h"
#include "text/text_exceptions.h"

namespace {

// Compared whole against the exception's text, so the spelling "unsuported" has to match the
// loader's letter for letter.
const char* const CorruptMessage =
    "Unable to load the bitmapfont due to corrupted or unsuported file format";

// Loads the bytes into a new font. Mini is set before Load because loading sizes the pictures by
// it; 1 keeps them at full size. Whatever Load throws passes on to the caller.
Ref<TBitmapFont> LoadFrom(const std::string& bytes, float mini = 1.0f) {
  auto font = std::make_shared<TBitmapFont>();
  font->Mini = mini;
  font->Load(StreamOver(bytes), FILTEREDIMAGE);
  return font;
}

// A PNG whose chunk structure is intact but whose pixel data is not.
std::string DamagedPng() {
  std::string png = SolidPng(4, 4);
  const size_t idat = png.find("IDAT");
  // Skips the four letters of the chunk type and changes the first eight bytes of compressed data.
  // XOR with a nonzero value alters every one of them, while the chunk's length and type stay
  // readable, so a reader can still find where the picture ends.
  for (size_t i = idat + 4; i < idat + 12; ++i) png[i] = static_cast<char>(png[i] ^ 0x5A);
  return png;
}

// A file without records is valid: loading succeeds and each layer keeps a table of 256 empty
// entries, one for each code from 0 to 255.
TEST(FontLoad, EmptyFileLoadsWithEmptySmallTables) {
  Ref<TBitmapFont> font = LoadFrom("");
  EXPECT_EQ(font->FontLoaded(), 1);
  const TPrivateBitmapFont& data = *font->PrivateData;
  for (const TGlyphTable* table : {&data.Shadow, &data.Border, &data.Face}) {
    ASSERT_EQ(table->size(), 256u);
    for (const auto& entry : *table) EXPECT_FALSE(entry);
  }
}

// One code above 255 takes the tables from 256 to 65536 entries. All three have to grow together,
// because a code is used as the index into each of them.
TEST(FontLoad, CodeAbove255WidensAllThreeTables) {
  FontFileBuilder file;
  file.Record(300, "FACE", SolidPng(3, 5), {0, 0, 3, 5, 4});
  Ref<TBitmapFont> font = LoadFrom(file.Bytes());
  const TPrivateBitmapFont& data = *font->PrivateData;
  ASSERT_EQ(data.Face.size(), 65536u);
  ASSERT_EQ(data.Border.size(), 65536u);
  ASSERT_EQ(data.Shadow.size(), 65536u);
  for (int c = 0; c < 256; ++c) EXPECT_FALSE(data.Face[c]);
  // A record creates an entry for its code in every layer, but only the layer named by its tag
  // receives the picture. Code that walks the layers must therefore test Image as well as the
  // entry.
  ASSERT_TRUE(data.Face[300] && data.Border[300] && data.Shadow[300]);
  EXPECT_TRUE(data.Face[300]->Image);
  EXPECT_FALSE(data.Border[300]->Image);
  EXPECT_FALSE(data.Shadow[300]->Image);
  EXPECT_EQ(data.Face[300]->Charwidth, 4);
}

// Shadow handles are the record's own offsets negated: -2 becomes 2. A face instead negates the
// offsets its entry held before this record, so the first face gets 0 and a later one for the same
// code gets those of the face it replaces.
TEST(FontLoad, HandlesFollowRecordOffsetsAndFaceTakesPreviousOffsets) {
  FontFileBuilder file;
  file.Record(65, "SHADOW", SolidPng(6, 6), {-2, -2, 6, 6, 5})
      .Record(65, "FACE", SolidPng(6, 6), {3, 4, 6, 6, 5});
  Ref<TBitmapFont> font = LoadFrom(file.Bytes());

  Ref<TImage> shadow = font->GetShadowImage(65);
  Ref<TImage> face = font->GetFaceImage(65);
  ASSERT_TRUE(shadow && face);
  EXPECT_EQ(shadow->handle_x, 2.0f);
  EXPECT_EQ(shadow->handle_y, 2.0f);
  EXPECT_EQ(face->handle_x, 0.0f);  // a code's first face keeps its corner on the pen
  EXPECT_EQ(face->handle_y, 0.0f);
  EXPECT_EQ(font->GetShadowInfo(65)->X, -2.0f);
  EXPECT_EQ(font->GetFaceInfo(65)->X, 3.0f);
  EXPECT_EQ(font->GetFaceInfo(65)->Y, 4.0f);

  // Only shadow and face records: the border entry exists, empty.
  Ref<TRectangle> border = font->GetBorderInfo(65);
  ASSERT_TRUE(border);
  EXPECT_EQ(border->X + border->Y + border->Width + border->Height, 0.0f);
  // Code 66 has no record, so its info is null, yet the offset getters still return a usable
  // object with zeros and the advance reads as 0. Callers can measure unknown characters without a
  // null check.
  EXPECT_FALSE(font->GetBorderInfo(66));
  EXPECT_EQ(font->GetCharBorderOffset(66)->X, 0.0f);
  EXPECT_EQ(font->GetCharBorderOffset(66)->Y, 0.0f);
  EXPECT_EQ(font->GetCharShadowOffset(65)->X, -2.0f);
  EXPECT_EQ(font->GetCharOffset(65), 5);
  EXPECT_EQ(font->GetCharOffset(66), 0);

  // Loading more into the same font: the new face takes the old offsets.
  FontFileBuilder again;
  // The new offsets are 1 and 1, but the handles checked below are -3 and -4, from the first
  // load's 3 and 4. Only the info and the advance show the new record at once.
  again.Record(65, "FACE", SolidPng(6, 6), {1, 1, 6, 6, 7});
  font->Load(StreamOver(again.Bytes()), FILTEREDIMAGE);
  face = font->GetFaceImage(65);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->handle_x, -3.0f);
  EXPECT_EQ(face->handle_y, -4.0f);
  EXPECT_EQ(font->GetFaceInfo(65)->X, 1.0f);
  EXPECT_EQ(font->GetCharOffset(65), 7);
  EXPECT_TRUE(font->GetShadowImage(65));  // untouched entries stay
}

TEST(FontLoad, OnlyTheThreeCapitalTagsAreAccepted) {
  struct TagCase {
    std::string tag;
    bool accepted;
  };
  // One trailing carriage return is tolerated, so a tag line ending in CR LF still works. Case,
  // extra letters, a trailing space and an empty tag all count as format errors.
  const TagCase cases[] = {{"FACE", true},   {"FACE\r", true},   {"SHADOW", true}, {"BORDER", true},
                           {"Face", false},  {"FACES", false},   {"", false},      {"BORDER ", false}};
  for (const TagCase& c : cases) {
    FontFileBuilder file;
    file.Record(65, c.tag, SolidPng(2, 2), {0, 0, 2, 2, 3});
    auto font = std::make_shared<TBitmapFont>();
    font->Mini = 1.0f;
    if (c.accepted) {
      EXPECT_NO_THROW(font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE)) << c.tag;
      EXPECT_EQ(font->FontLoaded(), 1) << c.tag;
      continue;
    }
    try {
      font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE);
      // Reached only when Load returns normally; without it a wrongly accepted tag would pass
      // unnoticed.
      ADD_FAILURE() << "tag \"" << c.tag << "\" was accepted";
    } catch (const TBitmapFontLoadException& e) {
      EXPECT_EQ(e.ToString(), CorruptMessage);
      EXPECT_STREQ(e.what(), CorruptMessage);
      // The exception carries the very font being loaded, not a copy, so a handler can look at
      // what was read before the failure.
      EXPECT_EQ(e.GetFontObject(), font);
      EXPECT_EQ(font->FontLoaded(), 0);
      // The failing record's code has its empty entries.
      EXPECT_TRUE(font->GetFaceInfo(65));
    }
  }
}

TEST(FontLoad, CodesOutsideUtf16AreAFormatError) {
  // The values lie just below the range, just above the last valid code 65535, and at the largest
  // int.
  for (int code : {-1, 65536, 0x7FFFFFFF}) {
    FontFileBuilder file;
    file.Record(code, "FACE", SolidPng(2, 2), {0, 0, 2, 2, 3});
    Ref<TBitmapFont> font = std::make_shared<TBitmapFont>();
    EXPECT_THROW(font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE), TBitmapFontLoadException) << code;
    // The tables still have 256 entries, which shows that the code is refused before it can widen
    // them or be used as an index.
    EXPECT_EQ(font->PrivateData->Face.size(), 256u);
  }
}

// Metrics past the largest drawable picture would overflow text measuring.
TEST(FontLoad, MetricsBeyondAnyPictureAreAFormatError) {
  // The limit is 4096 in either direction and is itself allowed, so each failing row breaks it
  // with a single field, mostly by one. The picture stays 2 x 2 throughout: the first row loads
  // although its metrics are far larger, so the two need not agree.
  const struct {
    const char* name;
    GlyphMetrics metrics;
    bool loads;
  } cases[] = {
      {"largest", {-4096, 4096, 4096, 4096, 4096}, true},
      {"advance INT_MAX", {0, 0, 2, 2, 0x7FFFFFFF}, false},
      {"advance", {0, 0, 2, 2, 4097}, false},
      {"negative advance", {0, 0, 2, 2, -4097}, false},
      {"width", {0, 0, 4097, 2, 3}, false},
      {"height", {0, 0, 2, -0x7FFFFFFF - 1, 3}, false},
      {"offset x", {4097, 0, 2, 2, 3}, false},
      {"offset y", {0, -4097, 2, 2, 3}, false},
  };
  for (const auto& c : cases) {
    // Repeated for each tag, so that no layer's reading can skip the limit.
    for (const char* tag : {"FACE", "SHADOW", "BORDER"}) {
      SCOPED_TRACE(std::string(c.name) + " " + tag);
      FontFileBuilder file;
      file.Record('A', tag, SolidPng(2, 2), c.metrics);
      Ref<TBitmapFont> font = std::make_shared<TBitmapFont>();
      if (c.loads) {
        EXPECT_NO_THROW(font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE));
      } else {
        EXPECT_THROW(font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE), TBitmapFontLoadException);
      }
    }
  }
}

// Each file in the folder has to fail with the format error. A TStreamReadException is not caught
// here and would fail the test, so a file that merely ends too early does not belong in this
// folder.
TEST(FontLoad, EveryKeptHostileFontIsRefused) {
  const std::filesystem::path folder = KAGEROU_SOURCE_DIR "/tests/hostile/font";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    Ref<TStream> stream = OpenFileForReading(entry.path().string());
    ASSERT_TRUE(stream);
    Ref<TBitmapFont> font = std::make_shared<TBitmapFont>();
    try {
      font->Load(stream, FILTEREDIMAGE);
      ADD_FAILURE() << "loaded";
    } catch (const TBitmapFontLoadException& e) {
      EXPECT_EQ(e.ToString(), CorruptMessage);
    }
    ++files;
  }
  // An empty folder would otherwise let the loop pass without checking anything.
  EXPECT_GT(files, 0);
}

// The kind of error depends on where the file stops. Each file starts with a complete record for
// code 65, so the test can also check that an earlier glyph survives a later failure.
TEST(FontLoad, FileEndingInsideRecordRaisesTheRightError) {
  FontFileBuilder good;
  good.Record(65, "FACE", SolidPng(3, 3), {0, 0, 3, 3, 4});
  const std::string png = SolidPng(3, 3);

  // The tag line of a file that ends right after the code reads as empty.
  FontFileBuilder afterCode = good;
  afterCode.Int(66);
  Ref<TBitmapFont> font = std::make_shared<TBitmapFont>();
  // An empty tag is an unknown tag, so this cut gives the format error and not the stream error
  // expected from the cuts below.
  EXPECT_THROW(font->Load(StreamOver(afterCode.Bytes()), FILTEREDIMAGE), TBitmapFontLoadException);
  EXPECT_TRUE(font->GetFaceImage(65));

  // These three stop before the number that precedes the picture, halfway through the picture, and
  // among the numbers that follow it.
  FontFileBuilder afterTag = good;
  afterTag.Int(66).Line("FACE");
  FontFileBuilder insidePicture = good;
  insidePicture.Int(66).Line("SHADOW").Int(0).Raw(png.substr(0, png.size() / 2));
  FontFileBuilder insideMetrics = good;
  insideMetrics.Int(66).Line("BORDER").Int(0).Raw(png).Line("").Int(0).Int(1).Int(2);
  for (const FontFileBuilder* file : {&afterTag, &insidePicture, &insideMetrics}) {
    font = std::make_shared<TBitmapFont>();
    testing::internal::CaptureStdout();  // the cut shadow picture is reported
    EXPECT_THROW(font->Load(StreamOver(file->Bytes()), FILTEREDIMAGE), TStreamReadException);
    testing::internal::GetCapturedStdout();
    // The font does not count as loaded, even though the first record's face can still be fetched.
    EXPECT_EQ(font->FontLoaded(), 0);
    EXPECT_TRUE(font->GetFaceImage(65));  // what was read stays
  }
}

// Cuts the file at each length from 0 to one byte short of complete. Loading may succeed or throw
// one of the two caught types; the format error is covered by its base, TDrawTextException.
// Anything else fails the test.
TEST(FontLoad, EveryTruncationEndsInAnErrorOrALoadedFont) {
  FontFileBuilder file;
  file.Record(65, "SHADOW", SolidPng(3, 4), {1, 1, 3, 4, 4})
      .Record(65, "BORDER", SolidPng(3, 4), {0, 0, 3, 4, 4})
      .Record(300, "FACE", SolidPng(3, 4), {0, 0, 3, 4, 4});
  const std::string& bytes = file.Bytes();
  testing::internal::CaptureStdout();
  for (size_t n = 0; n < bytes.size(); ++n) {
    Ref<TBitmapFont> font = std::make_shared<TBitmapFont>();
    try {
      font->Load(StreamOver(bytes.substr(0, n)), FILTEREDIMAGE);
    } catch (const TDrawTextException&) {
    } catch (const TStreamReadException&) {
    }
    // Holds after a failed load too: widening must not stop with one table at 65536 entries and
    // another at 256. Code 300 in the last record is what makes the longer cuts reach the
    // widening.
    ASSERT_EQ(font->PrivateData->Face.size(), font->PrivateData->Shadow.size()) << n;
  }
  testing::internal::GetCapturedStdout();
}

TEST(FontLoad, CorruptedBytesEndInAnErrorOrALoadedFont) {
  FontFileBuilder file;
  file.Record(65, "SHADOW", SolidPng(5, 6), {1, 1, 5, 6, 4})
      .Record(66, "BORDER", SolidPng(5, 6), {0, 0, 5, 6, 4})
      .Record(67, "FACE", SolidPng(5, 6), {0, 0, 5, 6, 4});
  // A fixed seed gives the same damage on every run, so a failing round can be repeated.
  std::mt19937 random(4660);
  testing::internal::CaptureStdout();
  for (int round = 0; round < 400; ++round) {
    std::string bytes = file.Bytes();
    // Rounds 0, 1 and 2 overwrite one, two and three bytes, then the pattern repeats.
    for (int flips = 1 + round % 3; flips > 0; --flips) {
      // Since C++17 the right side of an assignment is evaluated first, so the new byte is drawn
      // before its position. Splitting this into two statements in the other order would change
      // every damaged file.
      bytes[random() % bytes.size()] = static_cast<char>(random());
    }
    auto font = std::make_shared<TBitmapFont>();
    font->Mini = 0.5f;  // the shrinking path too
    try {
      font->Load(StreamOver(bytes), FILTEREDIMAGE);
    } catch (const TDrawTextException&) {
    } catch (const TStreamReadException&) {
    }
  }
  testing::internal::GetCapturedStdout();
}

// Unreadable pixel data costs a glyph only its picture. The intact record for code 66 shows that
// reading resumes at the right place after the damaged one.
TEST(FontLoad, DamagedPictureLeavesGlyphWithoutPictureAndLoadingGoesOn) {
  for (const std::string layer : {"SHADOW", "BORDER", "FACE"}) {
    FontFileBuilder file;
    file.Record(65, layer, DamagedPng(), {0, 0, 4, 4, 5}).Record(66, "FACE", SolidPng(3, 3), {0, 0, 3, 3, 4});
    testing::internal::CaptureStdout();
    Ref<TBitmapFont> font = LoadFrom(file.Bytes());
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(font->FontLoaded(), 1) << layer;
    EXPECT_FALSE(font->GetShadowImage(65) || font->GetBorderImage(65) || font->GetFaceImage(65)) << layer;
    // When the face is damaged, its entry still holds the width 4 from the metrics. For the other
    // layers the face of code 66 is checked instead, with width 3.
    EXPECT_EQ(font->GetFaceInfo(layer == "FACE" ? 65 : 66)->Width, layer == "FACE" ? 4.0f : 3.0f);
    ASSERT_TRUE(font->GetFaceImage(66)) << layer;
    EXPECT_EQ(font->GetFaceImage(66)->width, 3);
    // Only a shadow picture that cannot be read is reported.
    EXPECT_EQ(out, layer == "SHADOW" ? "ERROR LOADING PNG\n" : "") << layer;
  }
}

// Unlike a PNG with damaged pixel data, bytes that are not a PNG at all end the load, and the
// entry is left without a face picture.
TEST(FontLoad, BytesThatAreNoPictureSurfaceAsAnError) {
  FontFileBuilder file;
  file.Int(65).Line("FACE").Int(0).Raw("not a picture at all").Line("").Int(0);
  Ref<TBitmapFont> font = std::make_shared<TBitmapFont>();
  EXPECT_THROW(font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE), TStreamReadException);
  EXPECT_FALSE(font->GetFaceImage(65));
}

// Progress is the code as a share of 256, and a call is made only when its whole percent changes.
// Code 32 gives 12.5, code 33 gives 12.89 and is skipped as still 12, and code 34 gives 13.28125.
TEST(FontLoad, ProgressReportsEachNewWholePercent) {
  FontFileBuilder file;
  for (int code : {32, 33, 34}) file.Record(code, "FACE", SolidPng(2, 2), {0, 0, 2, 2, 3});
  std::vector<float> reported;
  auto font = std::make_shared<TBitmapFont>();
  font->SetProgressFunction([&](float p) {
    reported.push_back(p);
    return 0;
  });
  font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE);
  EXPECT_THAT(reported, testing::ElementsAre(12.5f, 13.28125f));
}

TEST(FontLoad, MiniShrinksPicturesButNotMetrics) {
  struct MiniCase {
    float mini;
    int width, height, flags;
  };
  // Below 1 pictures are shrunk; 0 cannot be shrunk and loads at full size.
  const MiniCase cases[] = {{0.5f, 15, 10, FILTEREDIMAGE}, {1.0f, 31, 20, FILTEREDIMAGE},
                            {1.5f, 31, 20, FILTEREDIMAGE}, {0.0f, 31, 20, -1}};
  // Half of 31 is 15.5 and comes out as 15; a Mini of 1.5 does not enlarge. The info width stays
  // 31 in every case, so scaling the metrics is left to whoever uses them.
  for (const MiniCase& c : cases) {
    FontFileBuilder file;
    file.Record(65, "FACE", SolidPng(31, 20), {0, 0, 31, 20, 30});
    Ref<TBitmapFont> font = LoadFrom(file.Bytes(), c.mini);
    Ref<TImage> face = font->GetFaceImage(65);
    ASSERT_TRUE(face) << c.mini;
    EXPECT_EQ(face->width, c.width) << c.mini;
    EXPECT_EQ(face->height, c.height) << c.mini;
    // In the table -1 means that the flags are not checked.
    if (c.flags != -1) {
      EXPECT_EQ(face->flags, c.flags) << c.mini;
    }
    EXPECT_EQ(font->GetFaceInfo(65)->Width, 31.0f) << c.mini;
  }
}

// The picture is solid opaque green, the same as the mask colour, so the pixel's alpha in the top
// byte has to drop from 255 to 0. The face also carries MASKEDIMAGE although Load was given
// FILTEREDIMAGE.
TEST(FontLoad, MaskedFaceMakesTheMaskColourTransparent) {
  FontFileBuilder file;
  file.Record(65, "FACE", SolidPng(4, 4, 0xFF00FF00), {0, 0, 4, 4, 5});
  auto font = std::make_shared<TBitmapFont>();
  font->Mini = 1.0f;
  font->UseMask = 1;
  font->MaskColorGreen = 255;
  font->Load(StreamOver(file.Bytes()), FILTEREDIMAGE);
  Ref<TImage> face = font->GetFaceImage(65);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->flags, MASKEDIMAGE);
  EXPECT_EQ(ImagePixels(face, 0)->ReadPixel(1, 1) >> 24, 0u);
}

TEST(FontLoad, SourcesThatCannotBeOpenedChangeNothing) {
  // A path that cannot be opened gives a null font here and no exception. Load on an existing font
  // returns quietly as well and leaves its loaded state alone.
  EXPECT_FALSE(LoadBitmapFont("no/such/folder/Font.fmf"));
  auto font = std::make_shared<TBitmapFont>();
  font->Load(StreamOver(""), FILTEREDIMAGE);
  font->Load("no/such/folder/Font.fmf", FILTEREDIMAGE);
  EXPECT_EQ(font->FontLoaded(), 1);

  FontFileBuilder file;
  file.Record(65, "FACE", SolidPng(2, 2), {0, 0, 2, 2, 3});
  Ref<TBitmapFont> loaded = LoadBitmapFont(StreamOver(file.Bytes()));
  ASSERT_TRUE(loaded);
  // LoadBitmapFont leaves Mini at 0, which loads pictures at full size, so the face is still
  // there.
  EXPECT_EQ(loaded->Mini, 0.0f);
  EXPECT_TRUE(loaded->GetFaceImage(65));
}

TEST(TextExceptions, DescribeThemselvesAndTheirFont) {
  TDrawTextException plain;
  EXPECT_EQ(plain.ToString(), "The requested action could not be completed.");
  EXPECT_STREQ(plain.what(), "The requested action could not be completed.");
  EXPECT_FALSE(plain.GetFontObject());

  auto font = std::make_shared<TBitmapFont>();
  TBitmapFontLoadException load("bad font", font);
  // Read through the base type, as a handler that catches TDrawTextException would see it.
  const TDrawTextException& asBase = load;
  EXPECT_EQ(asBase.ToString(), "bad font");
  EXPECT_EQ(asBase.GetFontObject(), font);
}

// Codes 32 to 126 are the printable ASCII characters, and 31 and 127 just outside must have no
// entry. Equal widths across the layers keep shadow, border and face aligned when drawn over each
// other.
TEST(GeneratedFonts, HoldAlignedLayersForEveryPrintableCode) {
  for (const std::string& path : {SmallFontPath(), BigFontPath()}) {
    auto font = std::make_shared<TBitmapFont>();
    font->Mini = 1.0f;
    font->Load(path, FILTEREDIMAGE);
    ASSERT_EQ(font->FontLoaded(), 1) << path;
    EXPECT_EQ(font->PrivateData->Face.size(), 256u);
    for (int c = 32; c <= 126; ++c) {
      Ref<TImage> face = font->GetFaceImage(c);
      Ref<TImage> border = font->GetBorderImage(c);
      Ref<TImage> shadow = font->GetShadowImage(c);
      ASSERT_TRUE(face && border && shadow) << path << " code " << c;
      EXPECT_EQ(face->width, border->width) << c;
      EXPECT_EQ(face->width, shadow->width) << c;
      // Every face is as tall as the font itself, so glyphs need no vertical adjustment of their
      // own.
      EXPECT_EQ(face->height, font->GetFontHeight()) << c;
      EXPECT_EQ(font->GetFaceInfo(c)->Width, static_cast<float>(face->width)) << c;
      EXPECT_EQ(font->GetCharShadowOffset(c)->X + font->GetCharBorderOffset(c)->Y, 0.0f) << c;
      EXPECT_GT(font->GetCharOffset(c), 0) << c;
    }
    // The space is there in every layer, as a transparent picture.
    for (uint32_t pixel : ImagePixels(font->GetFaceImage(' '), 0)->pixels) ASSERT_EQ(pixel >> 24, 0u);
    EXPECT_FALSE(font->GetFaceInfo(31));
    EXPECT_FALSE(font->GetFaceInfo(127));
  }
}

TEST(GeneratedFonts, FitTheScreensOfTheField) {
  auto small = std::make_shared<TBitmapFont>();
  auto big = std::make_shared<TBitmapFont>();
  small->Mini = big->Mini = 1.0f;
  small->Load(SmallFontPath(), FILTEREDIMAGE);
  big->Load(BigFontPath(), FILTEREDIMAGE);
  // HUD rows stand 50 units apart; the score starts at x 1300.
  EXPECT_LT(small->GetFontHeight(), 50);
  // Leaves the score less than 380 units, from x 1300 to the field's right edge at 1680.
  EXPECT_LT(1300 + small->GetTxtWidth("Score: 9,999,999"), 1680);
  // The title's prompt starts at x 300 and stands roughly centred.
  const int prompt = big->GetTxtWidth("Press Enter to Begin");
  EXPECT_LT(300 + prompt, 1680);
  // 840 is the middle of the field. A tolerance of 150 allows a prompt between 780 and 1380 units
  // wide.
  EXPECT_NEAR(300 + prompt / 2.0, 840, 150);
  EXPECT_GT(big->GetFontHeight(), small->GetFontHeight());
}

TEST(GeneratedFonts, LoadFromTheGameArchiveByTheGamePaths) {
  if (!std::filesystem::exists(KAGEROU_DATAPAK)) GTEST_SKIP() << "Data.pak not built";
  PakArchive = std::make_shared<TPakGlobal>();
  UsePakArchive = 1;
  OpenPak(KAGEROU_DATAPAK, PakDataKey, PakPositionKey);
  PakStream factory;
  for (const char* path : {"pak::Extras\\NinjaFont.fmf", "pak::Extras\\BigNinjaFont.fmf"}) {
    auto font = std::make_shared<TBitmapFont>();
    // 1280 / 1680, the same width ratio that sets ImageScale, so the shrinking path runs on the
    // real fonts.
    font->Mini = 0.7619048f;  // as on a 1280 x 1024 screen
    font->Load(path, FILTEREDIMAGE);
    EXPECT_EQ(font->FontLoaded(), 1) << path;
    EXPECT_TRUE(font->GetFaceImage('K')) << path;
  }
  // PakArchive is global, so the archive is let go here and does not stay open for later tests.
  PakArchive.reset();
}

}  // namespace
