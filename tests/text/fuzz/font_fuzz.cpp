// The font file: loaded, then text measured with what it holds.
#include "support/fuzz_target.h"
#include "text/bitmap_font.h"
#include "text/text_exceptions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  UseHeadlessDrivers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto font = std::make_shared<TBitmapFont>();
  try {
    font->Load(FuzzStream(data, size), FILTEREDIMAGE);
  } catch (const TBitmapFontLoadException&) {
    // Both exceptions are the loader's expected answer to malformed bytes, so the run ends
    // normally; any other exception would escape and libFuzzer would report a crash.
    return 0;
  } catch (const TStreamReadException&) {
    return 0;
  }
  // The codes 0x7f and 0xff reach past printable ASCII.
  font->GetTxtWidth("Level 1: (Click to Start) \x7f\xff");
  font->GetFontHeight();
  return 0;
}
