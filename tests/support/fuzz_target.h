#pragma once
// What the fuzz targets share: a private working folder (so loose files and
// saves never touch anything else), memory streams, and a loaded game world.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/stream.h"

// A fresh folder, removed again at exit.
inline const std::string& FuzzFolder() {
  static const struct Folder {
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "kagerou-fuzz-XXXXXX").string();
      path = mkdtemp(pattern.data());
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  } folder;
  return folder.path;
}

// Works inside FuzzFolder() for one input, where loose files are looked up;
// back in the folder it came from afterwards, where the fuzzer's own paths lead.
class InFuzzFolder {
 public:
  InFuzzFolder() : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (chdir(FuzzFolder().c_str()) != 0) std::abort();
  }
  ~InFuzzFolder() {
    if (previous_ >= 0 && fchdir(previous_) != 0) std::abort();
    if (previous_ >= 0) close(previous_);
  }
  InFuzzFolder(const InFuzzFolder&) = delete;
  InFuzzFolder& operator=(const InFuzzFolder&) = delete;

 private:
  int previous_;
};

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
