/*
 * Checks the archive writer by its output: a small tree is packed and the file is compared with
 * bytes built by hand from the fixture, or with a second run over the same tree. CollectPakSources
 * is also called directly to see the names and their order. Input or output paths that can't work
 * must end in an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "archive/pak_keys.h"
#include "pak_fixture.h"
#include "pak_writer.h"
#include "support/temp_folder.h"

namespace {

TEST(PakWriter, WritesTheFormatByteForByte) {
  TempFolder content;
  TempFolder out;
  content.Write("Music/Blip1.wav", "blip!");
  content.Write("A", "");
  WritePakFolder(content.Path(), out / "Data.pak", PakDataKey, PakPositionKey);
  // "A" is empty, so both entries start at offset 4. The data is 5 bytes, which puts the directory
  // at 9 and stores 10 XOR the key in the position word.
  std::string data = Scrambled("blip!", PakDataKey);
  EXPECT_EQ(out.Read("Data.pak"),
            RawArchive(data, "A\r4\r0\rMusic\\Blip1.wav\r4\r5\r", PakDataKey, PakPositionKey, 2));
}

TEST(PakWriter, SameTreeSameBytesAndItsOwnOutputLeftOut) {
  TempFolder content;
  for (const char* name : {"z/b", "z/a", "y", "Z/c"}) content.Write(name, name);
  WritePakFolder(content.Path(), content / "Data.pak", PakDataKey, PakPositionKey);
  std::string first = content.Read("Data.pak");
  // The first run's Data.pak now lies inside the tree; packing it too would change the second
  // result.
  WritePakFolder(content.Path(), content / "Data.pak", PakDataKey, PakPositionKey);
  EXPECT_EQ(content.Read("Data.pak"), first);
  std::vector<std::string> names;
  for (const TPakSource& s : CollectPakSources(content.Path(), content / "Data.pak")) names.push_back(s.Name);
  // Plain byte order: "Z" (0x5A) comes before "y" (0x79) and "z" (0x7A).
  EXPECT_EQ(names, (std::vector<std::string>{"Z\\c", "y", "z\\a", "z\\b"}));
}

TEST(PakWriter, RefusesNamesTheDirectoryCannotHold) {
  TempFolder content;
  TempFolder out;
  // A CR ends a directory field, so this name would be read back as two fields.
  content.Write("bad\rname", "x");
  EXPECT_THROW(WritePakFolder(content.Path(), out / "Data.pak", PakDataKey, PakPositionKey), std::runtime_error);
  EXPECT_THROW(WritePakFolder(content / "missing", out / "Data.pak", PakDataKey, PakPositionKey), std::exception);
  // The writer does not create missing folders for its output.
  EXPECT_THROW(WritePakFolder(out.Path(), out / "no/folder/Data.pak", PakDataKey, PakPositionKey), std::runtime_error);
}

}  // namespace
