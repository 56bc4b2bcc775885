// Saves through a temporary file of the process's own, renamed into place.
#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

// A save takes milliseconds; a temporary file this old is no save in progress,
// even of a copy whose process this one cannot see (another pid namespace).
constexpr std::time_t kStaleAfterSeconds = 60;
// Its process number may since have gone to another program.
constexpr std::time_t kAbandonedAfterSeconds = 24 * 60 * 60;

const std::string kPrefix = ".save-";
const std::string kSuffix = ".tmp";

std::string FolderOf(const std::string& path) {
  const size_t at = path.find_last_of('/');
  if (at == std::string::npos) return ".";
  return at == 0 ? "/" : path.substr(0, at);
}

unsigned long long UniqueNumber() {
  static unsigned long long counter = 0;
  unsigned long long n = ++counter;
  try {
    std::random_device device;
    n ^= static_cast<unsigned long long>(device()) << 32 ^ device();
  } catch (...) {
    n ^= static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  return n;
}

std::string TemporaryName(long pid, unsigned long long unique) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", unique);
  return kPrefix + std::to_string(pid) + "-" + hex + kSuffix;
}

// The process a temporary file's name belongs to; 0 when it is no such name.
long TemporaryNameProcess(const std::string& name) {
  if (name.size() < kPrefix.size() + kSuffix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0 ||
      name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
    return 0;
  const std::string middle = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  const size_t dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos || dash > 10 || middle.size() - dash - 1 != 16) return 0;
  long pid = 0;
  for (size_t i = 0; i < dash; ++i) {
    if (middle[i] < '0' || middle[i] > '9') return 0;
    pid = pid * 10 + (middle[i] - '0');
  }
  for (size_t i = dash + 1; i < middle.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(middle[i]))) return 0;
  return pid;
}

bool ProcessRunning(long pid) {
  if (pid == static_cast<long>(getpid())) return true;
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// So the rename itself survives a power cut. The new file is in place
// already, so a folder that cannot be flushed fails nothing.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool ReplaceFileWhole(const std::string& realTarget, const std::string& bytes,
                      const std::function<void()>& beforeRename) {
  if (realTarget.empty()) return false;
  const std::string folder = FolderOf(realTarget);
  std::string temporary;
  int fd = -1;
  // Exclusive: a planted file or link of that name is never written through.
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temporary = folder + "/" + TemporaryName(static_cast<long>(getpid()), UniqueNumber());
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  struct stat info;
  bool whole = WriteAll(fd, bytes) && fsync(fd) == 0 && fstat(fd, &info) == 0 &&
               info.st_size == static_cast<off_t>(bytes.size());
  whole = close(fd) == 0 && whole;
  if (whole && beforeRename) beforeRename();
  if (!whole || std::rename(temporary.c_str(), realTarget.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  FlushFolder(folder);
  return true;
}

int RemoveStaleSaveFiles(const std::string& realFolder) {
  DIR* dir = opendir(realFolder.empty() ? "." : realFolder.c_str());
  if (!dir) return 0;
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    const long pid = TemporaryNameProcess(name);
    if (pid <= 0) continue;
    const std::string path = realFolder + "/" + name;
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const std::time_t age = now - info.st_mtime;
    if (age >= kAbandonedAfterSeconds || (age >= kStaleAfterSeconds && !ProcessRunning(pid)))
      removed += unlink(path.c_str()) == 0 ? 1 : 0;
  }
  closedir(dir);
  return removed;
}
