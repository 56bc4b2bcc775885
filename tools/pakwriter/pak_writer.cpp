/*
 * Packs files into one archive: a position word, the scrambled file contents, a file count and a
 * scrambled text directory. CollectPakSources lists and names the files, then WritePak builds the
 * whole archive in memory, writes it to a temporary file and renames that into place.
 */
#include "pak_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "archive/pak_scramble.h"

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lowest byte first on any machine: 0x01020304 is stored as 04 03 02 01.
void PutInt(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void Scramble(std::string& bytes, int32_t key) {
  ScramblePakBytes(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), key);
}

}  // namespace

std::vector<TPakSource> CollectPakSources(const std::string& folder, const std::string& skip) {
  std::vector<TPakSource> sources;
  fs::path root(folder);
  std::error_code ec;
  // The output may lie inside the packed folder, and an earlier archive must not be packed into
  // the new one. weakly_canonical also accepts a path that does not exist yet.
  fs::path skipPath = skip.empty() ? fs::path() : fs::weakly_canonical(skip, ec);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    if (!skipPath.empty() && fs::weakly_canonical(entry.path(), ec) == skipPath) continue;
    std::string name = entry.path().lexically_relative(root).generic_string();
    std::replace(name.begin(), name.end(), '/', '\\');
    // A CR ends each directory field, so one inside a name would shift the fields after it.
    if (name.find('\r') != std::string::npos) throw std::runtime_error("a file name holds a CR: " + name);
    sources.push_back({name, entry.path().string()});
  }
  // Iteration order is unspecified; sorting by name gives the same files the same archive layout.
  std::sort(sources.begin(), sources.end(), [](const TPakSource& a, const TPakSource& b) { return a.Name < b.Name; });
  return sources;
}

void WritePak(const std::vector<TPakSource>& sources, const std::string& output, int32_t dataKey,
              int32_t positionKey) {
  std::string archive(4, '\0');  // the directory position word goes here last
  std::string directory;
  for (const TPakSource& source : sources) {
    std::string bytes = ReadWhole(source.File);
    // Offsets count from the start of the archive, so the first file is at 4, just after the
    // position word.
    size_t offset = archive.size();
    Scramble(bytes, dataKey);
    archive += bytes;
    directory += source.Name + '\r' + std::to_string(offset) + '\r' + std::to_string(bytes.size()) + '\r';
    // The 4 bytes held back leave room for the count that follows the file contents.
    if (archive.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - 4)
      throw std::runtime_error("archive too large");
  }
  uint32_t position = static_cast<uint32_t>(archive.size());
  std::string word;
  // The position is that of the count word, stored plus one and then XORed with the key; with no
  // sources it is 4, so 5 is XORed.
  PutInt(word, (position + 1) ^ static_cast<uint32_t>(positionKey));
  archive.replace(0, 4, word);
  // The count stays unscrambled; only the directory text after it is scrambled.
  PutInt(archive, static_cast<uint32_t>(sources.size()));
  Scramble(directory, dataKey);
  archive += directory;

  std::string temporary = output + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
    // Closing before the check lets errors from the final flush count as well.
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      throw std::runtime_error("cannot write " + temporary);
    }
  }
  std::error_code ec;
  // The output is replaced only once the new archive is fully written, so a failed write leaves an
  // existing one as it was.
  fs::rename(temporary, output, ec);
  if (ec) {
    std::remove(temporary.c_str());
    throw std::runtime_error("cannot replace " + output + ": " + ec.message());
  }
}

void WritePakFolder(const std::string& folder, const std::string& output, int32_t dataKey, int32_t positionKey) {
  WritePak(CollectPakSources(folder, output), output, dataKey, positionKey);
}
