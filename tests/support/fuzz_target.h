#pragma once
// What the fuzz targets share: a private working folder (so loose files and
// saves never touch anything else), memory streams, and a loaded game world.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/stream.h"

// A fresh folder made the current one, removed again at exit. Paths given
// to the fuzzer must be absolute for this reason.
inline const std::string& FuzzFolder() {
  static const struct Folder {
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "kagerou-fuzz-XXXXXX").string();
      path = mkdtemp(pattern.data());
      std::filesystem::current_path(path);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::current_path("/", ignored);
      std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  } folder;
  return folder.path;
}

// Writes the bytes to name inside FuzzFolder(); name may hold "/" folders.
inline void WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::filesystem::path file = std::filesystem::path(FuzzFolder()) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
}

inline void WriteFuzzFile(const std::string& name, const std::string& bytes) {
  WriteFuzzFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

inline Ref<TStream> FuzzStream(const uint8_t* data, size_t size) {
  Ref<TBank> bank = AllocateBank(static_cast<int64_t>(size));
  if (size) std::copy(data, data + size, bank->Buf());
  return TBankStream::Create(bank);
}

inline std::string ReadWhole(const Ref<TStream>& stream) {
  return stream ? stream->ReadBytes(static_cast<int>(stream->Size())) : std::string();
}

// Headless, as every test program runs.
inline void UseHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
}
