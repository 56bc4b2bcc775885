// Seeds the fuzz corpora: every entry of the generated Data.pak goes to the
// target that reads its kind, the kept hostile files go to theirs, and the
// formats Data.pak does not hold get a few hand-made files.
//   fuzz_seeds <Data.pak> <tests/hostile> <corpus folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "pak_writer.h"
#include "platform/strings.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Turns a path inside the archive into a single file name, a\b.lev into a_b.lev, so that no
// subfolders appear in a target's corpus.
std::string FlatName(std::string name) {
  for (char& c : name)
    if (c == '\\' || c == '/') c = '_';
  return name;
}

// Four bytes for each number, lowest first, whatever the machine's own order: 1200 becomes B0 04
// 00 00.
std::string LittleInts(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
  return bytes;
}

// One walk does two jobs: each entry of a listed kind becomes a seed for its target, and the
// levels are also gathered in a folder to be packed as a small archive.
void SeedFromArchive(const fs::path& corpus, const fs::path& smallPak) {
  const std::map<std::string, std::string> targets = {
      {".lev", "lev"}, {".obs", "obs"}, {".tri", "tri"}, {".png", "picture"},
      {".wav", "wav"}, {".ogg", "ogg"}, {".fmf", "font"},
  };
  const fs::path packed = corpus / "archive-sources";
  for (const Ref<TPakEntry>& entry : PakArchive->Entries) {
    const auto target = targets.find(StringToLower(LastChars(entry->PakFile, 4)));
    if (target == targets.end()) continue;
    Ref<TStream> stream = OpenPakEntry(entry->PakFile);
    const std::string bytes = stream ? stream->ReadBytes(static_cast<int>(stream->Size())) : "";
    Write(corpus / target->second / FlatName(entry->PakFile), bytes);
    if (target->second == "lev") Write(packed / "Levels" / FlatName(entry->PakFile), bytes);
  }
  fs::create_directories(smallPak.parent_path());
  // Uses the same keys that main opens Data.pak with. The gathered levels are read here, so their
  // folder may go only afterwards.
  WritePakFolder(packed.string() + "/", smallPak.string(), PakDataKey, PakPositionKey);
  fs::remove_all(packed);
}

void SeedFromHostileFiles(const fs::path& hostile, const fs::path& corpus) {
  if (!fs::is_directory(hostile)) return;
  const std::map<std::string, std::string> renamed = {{"level", "lev"}};
  for (const auto& folder : fs::directory_iterator(hostile)) {
    if (!folder.is_directory()) continue;
    std::string target = folder.path().filename().string();
    // A hostile folder bears the name of its target, except level, whose corpus is lev.
    if (renamed.count(target)) target = renamed.at(target);
    for (const auto& file : fs::directory_iterator(folder.path()))
      if (file.is_regular_file()) {
        fs::create_directories(corpus / target);
        // Overwriting lets the tool run again on an existing corpus; by default copy_file fails
        // when the file is already there.
        fs::copy_file(file.path(), corpus / target / file.path().filename(), fs::copy_options::overwrite_existing);
      }
  }
}

void SeedByHand(const fs::path& corpus) {
  Write(corpus / "ini" / "player.ini", "; settings\r\n[Player]\r\nName=\"Ninja\"\r\nLevel=3\r\n\r\n[Empty]\r\n");
  Write(corpus / "ini" / "odd.ini", "key=\"outside\"\n[a]\nx=\"1\"\n[a]\nx=\"2\"\n[b\nbroken line\n");
  // Seven bytes of name line, then twelve for the three numbers. Cutting the last four below drops
  // the final 4 and keeps 3 and 1200.
  const std::string player = "Ninja\r\n" + LittleInts({3, 1200, 4});
  // The leading byte is 0 on the player files and 1 on the last-player lines. It is built by count
  // because a "\0" literal would turn into an empty string.
  Write(corpus / "player" / "file", std::string(1, '\0') + player);
  Write(corpus / "player" / "file-without-shurikens", std::string(1, '\0') + player.substr(0, player.size() - 4));
  Write(corpus / "player" / "last", "\x01Ninja\r\n");
  Write(corpus / "player" / "last-unsafe", "\x01..\\Ninja\r\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <Data.pak> <hostile folder> <corpus folder>\n", argv[0]);
    return 2;
  }
  const fs::path corpus = argv[3];
  try {
    PakArchive = std::make_shared<TPakGlobal>();
    OpenPak(argv[1], PakDataKey, PakPositionKey);
    // An archive that opens but holds nothing counts as a failure and ends with 1, before any seed
    // is written.
    if (PakArchive->Entries.IsEmpty()) throw std::runtime_error(std::string("no entries in ") + argv[1]);
    SeedFromArchive(corpus, corpus / "archive" / "levels.pak");
    SeedFromHostileFiles(argv[2], corpus);
    SeedByHand(corpus);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
