/*
 * Opens a file below the current folder as a read-only stream over a copy in memory. The name is
 * checked twice: first as text, then, once matched to the disk, as a real path with symbolic links
 * followed. The file is read whole before the stream is made, so the descriptor closes on return.
 * Each refusal or failed open gives null.
 */
#include "platform/loose_file.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "platform/regular_file.h"

namespace {

struct Descriptor {
  explicit Descriptor(int f) : fd(f) {}
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
  int fd;
};

std::string RealPath(const std::string& path) {
  // Given a null buffer, realpath allocates the result with malloc, so it must be released with
  // free. A path that does not exist gives "".
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

// The real path of the file, when it lies below the current folder.
std::string RealPathInsideHere(const std::string& path) {
  const std::string base = RealPath(".");
  const std::string full = RealPath(path);
  if (base.empty() || full.size() <= base.size()) return "";
  // The closing slash keeps a sibling out: with base "/game", "/game2/a" must not match.
  const std::string prefix = base == "/" ? base : base + "/";
  return full.compare(0, prefix.size(), prefix) == 0 ? full : "";
}

// Relative plain names only: see OpenLooseFile.
bool IsInsideGamePath(const std::string& path) {
  if (path.empty() || path.find(':') != std::string::npos) return false;
  size_t from = 0;
  for (;;) {
    const size_t to = path.find_first_of("\\/", from);
    const std::string part = path.substr(from, to == std::string::npos ? std::string::npos : to - from);
    // Empty parts refuse "\a", "a//b" and "a/", so absolute names fail here too; "a\b" passes.
    if (part.empty() || part == "..") return false;
    if (to == std::string::npos) return true;
    from = to + 1;
  }
}

}  // namespace

Ref<TStream> OpenLooseFile(const std::string& path) {
  if (!IsInsideGamePath(path)) return nullptr;
  const std::string real = RealPathInsideHere(ResolveGamePath(path));
  if (real.empty()) return nullptr;
  int64_t size = 0;
  Descriptor file(OpenRegularFile(real, LooseFileLimit, &size));
  if (file.fd < 0) return nullptr;
  Ref<TBank> bank = AllocateBank(size);
  int64_t got = 0;
  while (got < size) {
    // One read may return less than asked, so it repeats until the size is reached, the file ends
    // or an error comes.
    const ssize_t n = read(file.fd, bank->Buf() + got, static_cast<size_t>(size - got));
    if (n <= 0) break;
    got += n;
  }
  bank->Resize(got);  // a file cut short while read gives what was there
  return TReadOnlyBankStream::Create(bank);
}
