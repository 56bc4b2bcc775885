/*
 * Writes archives to a temporary folder, opens them into the shared PakArchive and compares what
 * OpenPakEntry and the "pak::" URLs give back. Well-formed archives come from WritePakFolder;
 * layouts it would not write are put together with RawArchive. PakArchive must exist before
 * OpenPak fills it, so the fixture makes a new one for each test, and tests that open several
 * archives replace it themselves. Tests that count on a loose file first enter the folder with
 * InFolder, because loose paths are relative to the current folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "archive/ini.h"
#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "pak_fixture.h"
#include "pak_writer.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

// A missing stream becomes the text "<null>", so one comparison can tell an entry that was not
// found from one that is empty.
std::string ReadAll(const Ref<TStream>& s) { return s ? s->ReadBytes(static_cast<int>(s->Size())) : "<null>"; }

class PakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set again here because one test turns the switch off and TearDown does not restore it.
    UsePakArchive = 1;
    PakArchive = std::make_shared<TPakGlobal>();
  }
  void TearDown() override { PakArchive.reset(); }

  // Packs the content folder into the archive and opens it.
  void Pack(int32_t dataKey = PakDataKey) {
    WritePakFolder(content / "", dir / "Data.pak", dataKey, PakPositionKey);
    OpenPak(dir / "Data.pak", dataKey, PakPositionKey);
  }
  // The name matters as well as the bytes: "Game.EXE" makes OpenPak look for an archive appended
  // to a program, "Data.pak" for one that starts at byte 0.
  void OpenRaw(const std::string& bytes, const std::string& name = "Data.pak") {
    dir.Write(name, bytes);
    OpenPak(dir / name, PakDataKey, PakPositionKey);
  }

  // The archive and the loose files live in dir, the files to be packed in content, so a packed
  // file cannot be found as a loose one by accident.
  TempFolder dir;
  TempFolder content;
};

TEST_F(PakTest, ResourcePathsFindTheirEntries) {
  content.Write("Levels/LV001.LEV", "level one");
  content.Write("Music/Blip1.wav", "blip");
  content.Write("Sounds/Blip1.wav", "second blip");
  Pack();
  // Same path, other bytes: the text that comes back tells whether the archive or the disk
  // answered.
  dir.Write("Levels/LV001.LEV", "loose level");
  InFolder here(dir.Path());

  const std::pair<const char*, const char*> cases[] = {
      {"\\Levels\\LV001.LEV", "level one"},
      {"Levels\\LV001.LEV", "level one"},
      {"LEVELS\\lv001.lev", "level one"},
      {"/Levels\\LV001.LEV", "level one"},
      {"Blip1.wav", "blip"},  // no folder: by name, first in directory order
      {"BLIP1.WAV", "blip"},
      {"Sounds\\Blip1.wav", "second blip"},
      {"Levels/LV001.LEV", "loose level"},  // "/" does not match the stored "\"
      {"Levels\\LV002.LEV", "<null>"},
      {"Music\\", "<null>"},
  };
  for (const auto& [path, bytes] : cases) EXPECT_EQ(ReadAll(OpenPakEntry(path)), bytes) << path;
}

// The archive is read-only: a settings file saved to one of its entries is
// not kept anywhere, and says so.
TEST_F(PakTest, SavingToAnEntryOfTheArchiveGivesZero) {
  content.Write("Extras/Setup.ini", "[A]\r\n");
  Pack();
  PakStream factory;
  Ref<TIni> ini = TIni::Create();
  ini->SetKey("Width", "800", "Video");
  EXPECT_EQ(ini->Save("pak::Extras\\Setup.ini"), 0);
  // The entry still has its packed bytes, so the settings were neither stored nor mixed into it.
  EXPECT_EQ(ReadAll(OpenUrlForReading("pak::Extras\\Setup.ini")), "[A]\r\n");
}

TEST_F(PakTest, TheFactoryAnswersEveryProtocol) {
  content.Write("Extras/NinjaFont.fmf", "font");
  Pack();
  PakStream factory;
  EXPECT_EQ(ReadAll(OpenUrlForReading("pak::Extras\\NinjaFont.fmf")), "font");
  EXPECT_EQ(ReadAll(OpenUrlForReading("PAK::\\extras\\ninjafont.FMF")), "font");
  // Opening for writing gives the entry's bytes too, and a bare name is enough to find it.
  EXPECT_EQ(ReadAll(OpenUrlForWriting("zip::NinjaFont.fmf")), "font");  // served like a read
  EXPECT_EQ(factory.CanCreate("pak"), 1);
  // CanCreate compares the case exactly, although the URL with "PAK::" above did open.
  EXPECT_EQ(factory.CanCreate("PAK"), 0);
}

TEST_F(PakTest, DirectoryIsReadInFileOrderLowerCased) {
  content.Write("b/Two.PNG", "22");
  content.Write("A.txt", "1");
  content.Write("b/one.OBS", "");
  Pack();
  std::vector<std::string> names;
  for (const auto& e : PakArchive->Entries) names.push_back(e->PakFile + ":" + std::to_string(e->PakSize));
  // The reader keeps the directory's order: sorting the lower-cased names would put one.obs before
  // two.png.
  EXPECT_EQ(names, (std::vector<std::string>{"a.txt:1", "b\\two.png:2", "b\\one.obs:0"}));
  EXPECT_EQ(PakArchive->PackCount, 3);
  EXPECT_EQ(PakArchive->PackKey, PakDataKey);
  EXPECT_EQ(PakArchive->Exeoffset, 0);
  // The first entry's data follows the four-byte position word directly.
  EXPECT_EQ(PakArchive->Entries.First()->PakLocate, 4);
}

TEST_F(PakTest, EmptyEntryGivesAnEmptyStream) {
  content.Write("Empty.bin", "");
  Pack();
  auto s = OpenPakEntry("Empty.bin");
  // An entry of size 0 is found and gives a real stream at its end; null is kept for entries that
  // cannot be opened.
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Size(), 0);
  EXPECT_EQ(s->Eof(), 1);
}

TEST_F(PakTest, EntriesOfEveryLengthSurviveTheRoundTrip) {
  std::vector<std::string> files;
  for (int n = 0; n < 40; ++n) {
    std::string bytes;
    // 7 and 23 share no factor, so the first 23 files already take every length from 0 to 22 (n =
    // 1 gives 7 bytes, n = 4 gives 28 % 23 = 5). That covers whole four-byte groups and every
    // possible remainder.
    for (int i = 0; i < n * 7 % 23; ++i) bytes.push_back(static_cast<char>((n * 31 + i * 17) & 0xFF));
    files.push_back(bytes);
    content.Write("f/" + std::to_string(n) + ".bin", bytes);
  }
  Pack();
  for (int n = 0; n < 40; ++n) EXPECT_EQ(ReadAll(OpenPakEntry("f\\" + std::to_string(n) + ".bin")), files[n]) << n;
}

TEST_F(PakTest, AFiveByteEntryIsXoredByteWiseWithTheKey) {
  content.Write("five", "\x01\x02\x03\x04\x05");
  Pack();
  // Skips the position word and takes the five scrambled bytes as they lie in the file.
  std::string raw = ReadAll(OpenFileForReading(dir / "Data.pak")).substr(4, 5);
  uint32_t key = static_cast<uint32_t>(PakDataKey);
  // The key is used from its lowest byte up and starts over after four, so the fifth byte meets
  // the lowest key byte again.
  std::string expected = {static_cast<char>(1 ^ (key & 0xFF)), static_cast<char>(2 ^ (key >> 8 & 0xFF)),
                          static_cast<char>(3 ^ (key >> 16 & 0xFF)), static_cast<char>(4 ^ (key >> 24)),
                          static_cast<char>(5 ^ (key & 0xFF))};
  EXPECT_EQ(raw, expected);
  EXPECT_EQ(ReadAll(OpenPakEntry("five")), "\x01\x02\x03\x04\x05");
}

TEST_F(PakTest, AZeroKeyMeansAPlainArchive) {
  content.Write("plain.txt", "readable");
  Pack(0);
  // Unscrambled, a directory group is readable: name, offset 4, size 8, with a CR after each
  // field.
  EXPECT_NE(ReadAll(OpenFileForReading(dir / "Data.pak")).find("plain.txt\r4\r8\r"), std::string::npos);
  EXPECT_EQ(ReadAll(OpenPakEntry("plain.txt")), "readable");
}

TEST_F(PakTest, AnUnfinishedLastGroupIsIgnored) {
  const std::pair<const char*, size_t> cases[] = {
      {"a\r4\r1\rb\r4\r1", 1},  // no final CR
      {"a\r4\r1\rb\r", 1},      // one field of a group
      {"a\r4\r1\rb\r4\r", 1},   // two fields
      {"", 0},
      {"a\r4\r1\rb\r$5\r1\r", 2},
  };
  for (const auto& [text, count] : cases) {
    // A new archive for each case, so the count covers this case's entries alone.
    PakArchive = std::make_shared<TPakGlobal>();
    // The key run starts over at each entry, so x and y are scrambled separately; scrambling "xy"
    // in one go would combine y with the second key byte. The count word is 1 in all cases, yet 0,
    // 1 or 2 entries are expected: the complete groups decide, not that word.
    OpenRaw(RawArchive(Scrambled("x", PakDataKey) + Scrambled("y", PakDataKey), text, PakDataKey, PakPositionKey));
    EXPECT_EQ(static_cast<size_t>(PakArchive->Entries.Count()), count) << text;
  }
  // These read the archive of the last case, which is still open.
  EXPECT_EQ(ReadAll(OpenPakEntry("a")), "x");
  EXPECT_EQ(ReadAll(OpenPakEntry("b")), "y");  // its own key run; offset "$5" read as hex
}

TEST_F(PakTest, LineFeedsBelongToTheName) {
  // Only CR ends a field, so a directory written with CR LF line ends would carry the LF into the
  // next name.
  OpenRaw(RawArchive(Scrambled("z", PakDataKey), "\nname\r4\r1\r", PakDataKey, PakPositionKey));
  EXPECT_EQ(PakArchive->Entries.First()->PakFile, "\nname");
}

TEST_F(PakTest, TheFirstOfTwoEqualNamesWins) {
  // Both names become "dup" when lower-cased; the second, at offset 5, stays in the directory but
  // is not reached by name.
  OpenRaw(RawArchive(Scrambled("12", PakDataKey), "Dup\r4\r1\rDUP\r5\r1\r", PakDataKey, PakPositionKey, 2));
  EXPECT_EQ(ReadAll(OpenPakEntry("dup")), "1");
}

TEST_F(PakTest, WithoutTheArchiveEveryPathIsALooseFile) {
  content.Write("Levels/LV001.LEV", "packed");
  Pack();
  dir.Write("Levels/LV001.LEV", "loose");
  InFolder here(dir.Path());
  // Switched off after the archive was opened, to show that a loaded directory is not consulted
  // either.
  UsePakArchive = 0;
  EXPECT_EQ(ReadAll(OpenPakEntry("Levels\\LV001.LEV")), "loose");
  EXPECT_EQ(ReadAll(OpenPakEntry("LV001.LEV")), "<null>");  // the path is taken unchanged
}

TEST_F(PakTest, AMissingPathOpensDataPakInTheCurrentFolder) {
  content.Write("x", "found");
  Pack();
  // The fallback name is relative, so the current folder has to be the archive's before OpenPak
  // runs.
  InFolder here(dir.Path());
  OpenPak("no-such.pak", PakDataKey, PakPositionKey);
  // The name shows which file was opened: the fallback, not the path that was asked for.
  EXPECT_EQ(PakArchive->PackName, "Data.pak");
  EXPECT_EQ(ReadAll(OpenPakEntry("x")), "found");
}

TEST_F(PakTest, NoArchiveAtAllLeavesOnlyLooseFiles) {
  InFolder here(dir.Path());
  // Nothing was packed, so the fallback is missing too; this must return quietly with no entries
  // rather than throw.
  OpenPak("no-such.pak", PakDataKey, PakPositionKey);
  EXPECT_TRUE(PakArchive->Entries.IsEmpty());
  dir.Write("Music/Blip1.wav", "loose");
  EXPECT_EQ(ReadAll(OpenPakEntry("Music\\Blip1.wav")), "loose");
}

TEST_F(PakTest, AnArchiveAppendedToAProgram) {
  const std::string program(37, 'P');
  std::string archive = RawArchive(Scrambled("hello", PakDataKey), "Greeting.txt\r4\r5\r", PakDataKey,
                                   PakPositionKey);
  uint32_t start = static_cast<uint32_t>(program.size());
  // The start of the archive is stored in the last ten bytes as start + 1 plus the key, whereas
  // the position word inside the archive is combined with its key by xor.
  std::string trailer = LittleInt(start + 1 + static_cast<uint32_t>(PakPositionKey)) + "......";
  OpenRaw(program + archive + trailer, "Game.EXE");
  EXPECT_EQ(PakArchive->Exeoffset, 37);
  // Offsets in the directory count from the archive's start: 37 + 4 = 41 in the whole file.
  EXPECT_EQ(PakArchive->Entries.First()->PakLocate, 41);
  EXPECT_EQ(ReadAll(OpenPakEntry("greeting.txt")), "hello");
}

TEST_F(PakTest, BrokenDirectoriesRaiseTheReadError) {
  const uint32_t key = static_cast<uint32_t>(PakPositionKey);
  const std::string cases[] = {
      "ab",                                             // not even a position word
      LittleInt((1000 + 1) ^ key) + "rest",             // directory past the end
      LittleInt((8 + 1) ^ key) + "abcdef",              // room for less than the count
      LittleInt(static_cast<uint32_t>(-50 + 1) ^ key) + "abcdefgh",  // before the start
  };
  for (const std::string& bytes : cases) {
    PakArchive = std::make_shared<TPakGlobal>();
    EXPECT_THROW(OpenRaw(bytes), TStreamReadException) << bytes.size();
  }
  // Five bytes cannot hold the ten-byte trailer.
  EXPECT_THROW(OpenRaw("short", "Game.exe"), TStreamReadException);
  EXPECT_THROW(OpenRaw(std::string(20, '\xff'), "Game.scr"), TStreamReadException);  // start outside the file
}

// The bound is checked before anything is read: a file past it costs nothing.
TEST_F(PakTest, AnArchiveUpToTheLimitOpensAndALargerOneIsRefusedUnread) {
  // Entry data fills the file up to the directory at its very end (sparse).
  const std::string directory = Scrambled("last\r" + std::to_string(PakFileLimit - 100) + "\r2\r", PakDataKey);
  // The count word takes four bytes and the directory the rest, so the file ends exactly at the
  // limit.
  const int64_t at = PakFileLimit - 4 - static_cast<int64_t>(directory.size());
  {
    // The block closes the stream, so everything is on disk before the size is checked and the
    // archive opened.
    std::ofstream out(dir / "Data.pak", std::ios::binary);
    out << LittleInt(static_cast<uint32_t>(at + 1) ^ static_cast<uint32_t>(PakPositionKey));
    out.seekp(PakFileLimit - 100);
    out << Scrambled("ok", PakDataKey);
    out.seekp(at);
    out << LittleInt(1) << directory;
  }
  ASSERT_EQ(std::filesystem::file_size(dir / "Data.pak"), static_cast<uintmax_t>(PakFileLimit));
  OpenPak(dir / "Data.pak", PakDataKey, PakPositionKey);
  EXPECT_EQ(ReadAll(OpenPakEntry("last")), "ok");

  for (const int64_t size : {PakFileLimit + 1, int64_t{2} << 30}) {
    SCOPED_TRACE(size);
    // Growing the file leaves the position word and the directory where they were, so its size is
    // the only thing that changes between success and refusal.
    std::filesystem::resize_file(dir / "Data.pak", static_cast<uintmax_t>(size));
    PakArchive = std::make_shared<TPakGlobal>();
    EXPECT_THROW(OpenPak(dir / "Data.pak", PakDataKey, PakPositionKey), TStreamReadException);
    EXPECT_TRUE(PakArchive->Entries.IsEmpty());
  }
}

TEST_F(PakTest, EntriesOutsideTheFileFallBackToTheLooseFile) {
  const char* directory =
      "beyond\r4000\r2\r"
      "overlong\r4\r1000\r"
      "negative\r4\r-3\r"
      "huge\r4\r2147483647\r"
      "before\r-8\r2\r"
      "wrapped\r$7FFFFFFF\r$7FFFFFFF\r";
  OpenRaw(RawArchive(Scrambled("ok", PakDataKey), directory, PakDataKey, PakPositionKey, 6));
  // All six are listed: ranges are checked when an entry is opened, not when the directory is
  // read.
  ASSERT_EQ(PakArchive->Entries.Count(), 6);
  InFolder here(dir.Path());
  for (const char* name : {"beyond", "overlong", "negative", "huge", "before", "wrapped"}) {
    // Asked before the loose file exists, so null here proves that the entry itself is refused;
    // the same name then finds the file on disk.
    EXPECT_FALSE(OpenPakEntry(name)) << name;
    dir.Write(name, "loose");
    EXPECT_EQ(ReadAll(OpenPakEntry(name)), "loose") << name;
  }
}

// Both separators count, and whichever comes last decides; a path that ends in one gives an empty
// name.
TEST(StripPakDir, TakesTheTextAfterTheLastSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"music\\blip1.wav", "blip1.wav"}, {"a/b\\c", "c"}, {"a\\b/c", "c"},
      {"plain", "plain"},                {"dir\\", ""},   {"", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(StripPakDir(path), name) << path;
}

}  // namespace
