// Reading ".fmf" font files: a run of glyph records, no header or trailer.
#include <string>

#include "platform/png_length.h"
#include "platform/system.h"
#include "text/bitmap_font.h"
#include "text/png_extent.h"
#include "text/text_exceptions.h"

namespace {

const char* const CorruptFont =
    "Unable to load the bitmapfont due to corrupted or unsuported file format";

// Keeps the collector suspended for the length of a load, however it ends.
struct CollectorPause {
  CollectorPause() { SuspendGarbageCollection(); }
  ~CollectorPause() { ResumeGarbageCollection(); }
};

// No glyph can be larger than the largest picture the platform decodes; with
// its metrics inside that, measuring a line of text cannot overflow an int.
bool DrawableMetrics(const TBitMapChar& entry) {
  const int limit = static_cast<int>(MaxPictureSide);
  for (int v : {entry.DrawOffsetX, entry.DrawOffsetY, entry.DrawWidth, entry.DrawHeight, entry.Charwidth})
    if (v < -limit || v > limit) return false;
  return true;
}

void EnsureEntry(TGlyphTable& table, int c) {
  if (!table[c]) table[c] = std::make_shared<TBitMapChar>();
}

void PlaceHandle(const Ref<TImage>& image, int offsetX, int offsetY) {
  if (image) SetImageHandle(image, static_cast<float>(-offsetX), static_cast<float>(-offsetY));
}

class FontFileReader {
 public:
  FontFileReader(TBitmapFont& font, TStream& stream, int flags)
      : font_(font), data_(*font.PrivateData), stream_(stream), flags_(flags) {}

  void ReadAll() {
    while (!stream_.Eof()) ReadRecord();
  }

 private:
  void ReadRecord() {
    const int c = stream_.ReadInt();
    // Codes are UTF-16 units; anything else means the file is not a font.
    if (c < 0 || c >= TPrivateBitmapFont::WideTable) Fail();
    if (c >= TPrivateBitmapFont::SmallTable &&
        data_.Face.size() <= static_cast<size_t>(TPrivateBitmapFont::SmallTable)) {
      data_.WidenTables();
    }
    EnsureEntry(data_.Shadow, c);
    EnsureEntry(data_.Border, c);
    EnsureEntry(data_.Face, c);

    const std::string tag = stream_.ReadLine();
    if (tag == "SHADOW") {
      ReadShadowOrBorder(*data_.Shadow[c], true);
    } else if (tag == "BORDER") {
      ReadShadowOrBorder(*data_.Border[c], false);
    } else if (tag == "FACE") {
      ReadFace(*data_.Face[c]);
    } else {
      Fail();
    }
    ReportProgress(c);
  }

  // Shadow and border pictures are placed by the offsets of their own record.
  void ReadShadowOrBorder(TBitMapChar& entry, bool reportBadPicture) {
    stream_.ReadInt();
    Ref<TImage> picture = ReadPicture();
    entry.Image = picture;
    if (picture) SetImageHandle(picture, 0, 0);
    stream_.ReadLine();
    if (!picture && reportBadPicture) WriteStandardOutputLine("ERROR LOADING PNG");
    stream_.ReadInt();
    ReadMetrics(entry);
    PlaceHandle(picture, entry.DrawOffsetX, entry.DrawOffsetY);
    stream_.ReadLine();
  }

  // A face picture takes its handle from the offsets the entry held before
  // this record: (0, 0) the first time a code is defined.
  void ReadFace(TBitMapChar& entry) {
    stream_.ReadInt();
    Ref<TImage> picture;
    if (font_.UseMask == 0) {
      picture = ReadPicture();
    } else if (Ref<TStream> png = NextPng()) {
      Ref<TPixmap> pixels = LoadPixmap(png);
      if (pixels) {
        picture = font_.SLoadImage(
            MaskPixmapColor(pixels, font_.MaskColorRed, font_.MaskColorGreen, font_.MaskColorBlue),
            MASKEDIMAGE);
      }
    }
    entry.Image = picture;
    PlaceHandle(picture, entry.DrawOffsetX, entry.DrawOffsetY);
    stream_.ReadLine();
    stream_.ReadInt();
    ReadMetrics(entry);
    stream_.ReadLine();
  }

  void ReadMetrics(TBitMapChar& entry) {
    entry.LoadDrawRenderingData(stream_);
    if (!DrawableMetrics(entry)) Fail();
  }

  Ref<TImage> ReadPicture() {
    Ref<TStream> png = NextPng();
    return png ? font_.SLoadImage(png, flags_) : nullptr;
  }

  // The picture's own bytes; the stream moves on past them whatever the
  // decoder would read ahead.
  Ref<TStream> NextPng() {
    Ref<TStream> png;
    ReadEmbeddedPng(stream_, png);
    return png;
  }

  void ReportProgress(int c) {
    if (!data_.Progress) return;
    const double p = static_cast<double>(c) / static_cast<double>(data_.Face.size()) * 100.0;
    const int v = static_cast<int>(p);
    if (v == lastProgress_) return;
    lastProgress_ = v;
    data_.Progress(static_cast<float>(p));
  }

  [[noreturn]] void Fail() { throw TBitmapFontLoadException(CorruptFont, font_.weak_from_this().lock()); }

  TBitmapFont& font_;
  TPrivateBitmapFont& data_;
  TStream& stream_;
  int flags_;
  int lastProgress_ = 0;
};

}  // namespace

int TBitmapFont::Load(const Ref<TStream>& source, int flags) {
  if (!source) return 0;
  {
    CollectorPause pause;
    FontFileReader(*this, *source, flags).ReadAll();
  }
  PrivateData->FontLoaded = 1;
  return 0;
}

int TBitmapFont::Load(const std::string& source, int flags) {
  Ref<TStream> stream = OpenFileForReading(source);
  if (!stream) return 0;
  Load(stream, flags);
  stream->Close();
  return 0;
}

Ref<TBitmapFont> LoadBitmapFont(const Ref<TStream>& source, TFontProgress progress) {
  auto font = std::make_shared<TBitmapFont>();
  font->SetProgressFunction(std::move(progress));
  font->Load(source, FILTEREDIMAGE);
  return font->FontLoaded() == 1 ? font : nullptr;
}

Ref<TBitmapFont> LoadBitmapFont(const std::string& source, TFontProgress progress) {
  auto font = std::make_shared<TBitmapFont>();
  font->SetProgressFunction(std::move(progress));
  font->Load(source, FILTEREDIMAGE);
  return font->FontLoaded() == 1 ? font : nullptr;
}
