// Opening an archive of 5,000 entries and reading entries from it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "archive/pak_scramble.h"

namespace {

constexpr int EntryCount = 5000;

// Entry 4999 becomes "Folder49\Entry4999.png"; the mixed case is lowered when the directory is
// read.
std::string EntryName(int i) { return "Folder" + std::to_string(i % 50) + "\\Entry" + std::to_string(i) + ".png"; }

// Low byte first: 5000, which is 0x1388, goes out as 88 13 00 00.
void PutInt(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

// Writes the archive once per run, in a folder removed at exit.
const std::string& BenchArchive() {
  static const std::string path = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "kagerou-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    // Four bytes are held for the position word, so the first entry starts at offset 4.
    std::string archive(4, '\0');
    std::string directory;
    for (int i = 0; i < EntryCount; ++i) {
      std::string bytes(200 + i % 300, static_cast<char>(i));
      // Each entry is scrambled from its own first byte, because a read unscrambles one entry at a
      // time and starts the key afresh.
      ScramblePakBytes(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), PakDataKey);
      // The offset is taken before the bytes are appended, so it is the entry's start. The last CR
      // is needed too, since the parser ends a field only there.
      directory += EntryName(i) + "\r" + std::to_string(archive.size()) + "\r" + std::to_string(bytes.size()) + "\r";
      archive += bytes;
    }
    uint32_t d = static_cast<uint32_t>(archive.size());
    std::string word;
    // OpenPak undoes the XOR and then subtracts 1, hence d + 1.
    PutInt(word, (d + 1) ^ static_cast<uint32_t>(PakPositionKey));
    archive.replace(0, 4, word);
    // The count stays unscrambled; only the directory text after it is scrambled.
    PutInt(archive, EntryCount);
    ScramblePakBytes(reinterpret_cast<uint8_t*>(directory.data()), directory.size(), PakDataKey);
    archive += directory;
    std::string file = folder + "/Data.pak";
    std::ofstream(file, std::ios::binary) << archive;
    // Built before atexit is called, so it is destroyed only after the handler has used it.
    static const std::string cleanup = folder;
    std::atexit([] { std::filesystem::remove_all(cleanup); });
    return file;
  }();
  return path;
}

void BM_OpenPak(benchmark::State& state) {
  const std::string& file = BenchArchive();
  for (auto _ : state) {
    // A new archive each pass, as OpenPak appends to Entries and a reused one would grow by 5,000.
    TPakGlobal archive;
    OpenPak(archive, file, PakDataKey, PakPositionKey);
    benchmark::DoNotOptimize(archive.Entries.Count());
  }
}
BENCHMARK(BM_OpenPak)->Unit(benchmark::kMillisecond);

void BM_OpenPakEntry(benchmark::State& state) {
  PakArchive = std::make_shared<TPakGlobal>();
  OpenPak(BenchArchive(), PakDataKey, PakPositionKey);
  int i = 0;
  for (auto _ : state) {
    Ref<TStream> s = OpenPakEntry(EntryName(i));
    benchmark::DoNotOptimize(s->Size());
    // 997 shares no factor with 5000, so the walk (0, 997, ... 4985, 982) meets every entry once
    // before repeating and averages near and far positions in the linear search.
    i = (i + 997) % EntryCount;
  }
}
BENCHMARK(BM_OpenPakEntry)->Unit(benchmark::kMicrosecond);

// A bare name compares against every entry's stripped name: the slowest lookup.
void BM_OpenPakEntryByNameLast(benchmark::State& state) {
  PakArchive = std::make_shared<TPakGlobal>();
  OpenPak(BenchArchive(), PakDataKey, PakPositionKey);
  const std::string name = "entry" + std::to_string(EntryCount - 1) + ".PNG";
  for (auto _ : state) {
    Ref<TStream> s = OpenPakEntry(name);
    benchmark::DoNotOptimize(s->Size());
  }
}
BENCHMARK(BM_OpenPakEntryByNameLast)->Unit(benchmark::kMicrosecond);

}  // namespace
