/*
 * Exercises TIni by writing small settings files, loading them, asking for keys and comparing the
 * saved bytes. The cases cover parsing, the exact output format, lines that are dropped, and
 * sources or destinations that cannot be opened or written. Expected texts are exact, so a change
 * in quoting, line ends or section order shows up here.
 */
#include <gtest/gtest.h>

#include "archive/ini.h"
#include "archive/pak.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

// "<null>" tells a file that did not open from an empty one.
std::string ReadAll(const std::string& file) {
  auto s = OpenFileForReading(file);
  return s ? s->ReadBytes(static_cast<int>(s->Size())) : "<null>";
}

TEST(TIni, LoadsSectionsAndSavesThemBack) {
  TempFolder dir;
  dir.Write("in.ini", "x = 1\r\n[Video]\r\nWidth = \"800\"\n; Height=600\nMode=a=b\n");
  Ref<TIni> ini = TIni::Load(dir / "in.ini");
  ASSERT_TRUE(ini);
  EXPECT_EQ(ini->GetKey("x", "", ""), "1");
  EXPECT_EQ(ini->GetKey("Width", "", "Video"), "800");
  // A second equals sign makes the line unreadable, so Mode=a=b is dropped whole rather than
  // stored as "a=b".
  EXPECT_EQ(ini->ContainsKey("Mode", "Video"), 0);
  EXPECT_EQ(ini->ContainsKey("Height", "Video"), 0);
  EXPECT_EQ(ini->GetKey("Height", "600", "Video"), "600");
  EXPECT_EQ(ini->GetKey("Width", "0", "Audio"), "0");
  EXPECT_EQ(ini->GetKey("width", "?", "Video"), "?");  // keys are case-sensitive

  ASSERT_EQ(ini->Save(dir / "out.ini"), 1);
  // Keys before the first header belong to the section with the empty name, saved as "[]". Values
  // gain quotes, line ends become CRLF, and the comment and the dropped Mode line are not written
  // back.
  EXPECT_EQ(ReadAll(dir / "out.ini"), "[]\r\nx=\"1\"\r\n\r\n[Video]\r\nWidth=\"800\"\r\n");
  Ref<TIni> again = TIni::Load(dir / "out.ini");
  EXPECT_EQ(again->GetKey("x", "", ""), "1");
  EXPECT_EQ(again->GetKey("Width", "", "Video"), "800");
}

TEST(TIni, SkipsWhatItCannotRead) {
  TempFolder dir;
  const char raw[] = "[\n=v\nk=\n k2 = \" \nlast=\"a\"\0ignored=1\n[Odd]x\nq=\"\"\n";
  // The explicit length keeps the zero byte inside the text and leaves off only the terminator.
  std::string text(raw, sizeof raw - 1);
  dir.Write("odd.ini", text);
  Ref<TIni> ini = TIni::Load(dir / "odd.ini");
  ASSERT_TRUE(ini);
  // Nothing after the equals sign means no key at all, unlike q="" below, which is kept as an
  // empty value.
  EXPECT_EQ(ini->ContainsKey("k", ""), 0);
  EXPECT_EQ(ini->GetKey("k2", "-", ""), "");  // one quote alone is an empty value
  EXPECT_EQ(ini->GetKey("last", "", ""), "a");
  EXPECT_EQ(ini->GetKey("ignored", "", ""), "1");  // a zero byte ends a line
  EXPECT_EQ(ini->GetKey("q", "-", ""), "");  // "[Odd]x" is no header
}

TEST(TIni, EmptySectionsAreLeftOutAndEmptyValuesKept) {
  TempFolder dir;
  Ref<TIni> ini = TIni::Create();
  ini->SetKey("a", "", "B");
  ini->SetKey("k", "1", "A");
  ini->SetKey("k", "2", "A");
  ini->map.Insert("Empty", std::make_shared<TIni::TSection>());
  ASSERT_EQ(ini->Save(dir / "s.ini"), 1);
  // A comes before B although B was set first, the second value of k replaces the first, and the
  // section without keys leaves no header.
  EXPECT_EQ(ReadAll(dir / "s.ini"), "[A]\r\nk=\"2\"\r\n\r\n[B]\r\na=\"\"\r\n");
  Ref<TIni> back = TIni::Load(dir / "s.ini");
  EXPECT_EQ(back->ContainsKey("a", "B"), 1);
  EXPECT_EQ(back->GetKey("a", "-", "B"), "");
}

TEST(TIni, MissingSourcesAndDestinations) {
  TempFolder dir;
  EXPECT_FALSE(TIni::Load(dir / "none.ini"));
  EXPECT_EQ(TIni::Create()->Save(dir / "no/folder/x.ini"), 0);
  // The missing file gives a null stream, which Load must turn into a null result.
  Ref<TIni> fromStream = TIni::Load(OpenFileForReading(dir / "none.ini"));
  EXPECT_FALSE(fromStream);
}

}  // namespace

namespace {

// The destinations a settings object cannot be written to: it says 0, it never throws.
TEST(TIni, SavingWhereNothingCanBeWrittenGivesZero) {
  TempFolder dir;
  dir.Write("old.ini", "[A]\r\n");
  Ref<TIni> ini = TIni::Create();
  ini->SetKey("Width", "800", "Video");

  EXPECT_EQ(ini->Save(OpenFileForReading(dir / "old.ini")), 0) << "a stream open for reading only";
  {
    InFolder inside(dir.Path());
    PakStream factory;  // "pak::" paths the archive lacks are loose files, opened for reading
    EXPECT_EQ(ini->Save("pak::old.ini"), 0);
  }
  // Neither failed save may have truncated or changed the existing file.
  EXPECT_EQ(dir.Read("old.ini"), "[A]\r\n");

  const std::string full = dir / "full.ini";
  // The text to save is 22 bytes, 9 for the header line and 13 for the key, so it cannot fit
  // within the limit of 8.
  const LimitedRun run = RunWithFileSizeLimit(8, [&] { return ini->Save(full); });
  EXPECT_EQ(run.exitCode, 0) << "a disk that fills up";
  EXPECT_EQ(run.stderrText, "");
}

}  // namespace
