#pragma once
// Packs a folder tree into a resource archive the game can read.
#include <cstdint>
#include <string>
#include <vector>

struct TPakSource {
  std::string Name;  // relative path, "\" between folders
  std::string File;  // where the bytes are on disk
};

// Every regular file under folder, sorted by Name. Throws std::runtime_error
// on a name the directory cannot hold.
std::vector<TPakSource> CollectPakSources(const std::string& folder, const std::string& skip = "");

// Writes the archive to output (through a temporary file, so a failed run
// leaves an older archive intact). Throws std::runtime_error on failure.
void WritePak(const std::vector<TPakSource>& sources, const std::string& output, int32_t dataKey,
              int32_t positionKey);
void WritePakFolder(const std::string& folder, const std::string& output, int32_t dataKey, int32_t positionKey);
