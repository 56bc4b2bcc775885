#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularFile(const std::string& realPath, int64_t limit, int64_t* size) {
  // Non-blocking, so a pipe without a writer cannot hold the open; it is
  // refused below.
  const int fd = open(realPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 || info.st_size > limit) {
    close(fd);
    return -1;
  }
  // Reads of a regular file never wait anyway; blocking is what stdio expects.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (size) *size = static_cast<int64_t>(info.st_size);
  return fd;
}
