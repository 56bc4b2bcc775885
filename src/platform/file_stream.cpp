// Buffered file streams over stdio.
#include "platform/file_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <memory>

#include "platform/regular_file.h"

// Puts a stdio file behind the stream interface. Opening for reading alone goes through
// OpenRegularFile and a descriptor, while opening that writes picks an fopen mode. Reads and
// writes share one file position, and last_ records which kind came last for Switch to compare.
// Once Close has cleared file_, the other calls return 0 or do nothing.
Ref<TFileStream> TFileStream::OpenToRead(const std::string& realPath, int64_t limit) {
  const int fd = OpenRegularFile(realPath, limit);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "rb");
  if (!f) {
    // fdopen owns the descriptor only when it succeeds, so a failure has to close it here.
    close(fd);
    return nullptr;
  }
  auto stream = std::make_shared<TFileStream>();
  stream->file_ = f;
  stream->readable_ = 1;
  return stream;
}

Ref<TFileStream> TFileStream::Open(const std::string& realPath, int readable, int writeable) {
  if (!readable && !writeable) return nullptr;
  if (!writeable) return OpenToRead(realPath, std::numeric_limits<int64_t>::max());
  struct stat info;
  if (stat(realPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return nullptr;
  const char* mode = "rb";
  if (writeable && !readable) {
    mode = "wb";
  } else if (writeable) {
    // "r+b" fails on a missing file and "w+b" empties an existing one, so the choice hangs on
    // whether the path exists.
    mode = stat(realPath.c_str(), &info) == 0 ? "r+b" : "w+b";
  }
  std::FILE* f = std::fopen(realPath.c_str(), mode);
  if (!f) return nullptr;
  auto stream = std::make_shared<TFileStream>();
  stream->file_ = f;
  stream->readable_ = readable;
  stream->writeable_ = writeable;
  return stream;
}

TFileStream::~TFileStream() {
  if (file_) std::fclose(file_);
}

// stdio wants a positioning call between a read and a write.
void TFileStream::Switch(LastOp next) {
  // Moving by zero bytes keeps the position; transfers of the same kind in a row skip the call.
  if (last_ != LastOp::None && last_ != next) std::fseek(file_, 0, SEEK_CUR);
  last_ = next;
}

int64_t TFileStream::Pos() { return file_ ? static_cast<int64_t>(ftello(file_)) : 0; }

int64_t TFileStream::Size() {
  if (!file_) return 0;
  if (writeable_) std::fflush(file_);  // so buffered writes count
  struct stat info;
  return fstat(fileno(file_), &info) == 0 ? static_cast<int64_t>(info.st_size) : 0;
}

int64_t TFileStream::Seek(int64_t position) {
  if (!file_) return 0;
  if (position >= 0) fseeko(file_, static_cast<off_t>(position), SEEK_SET);
  last_ = LastOp::None;
  return Pos();
}

int TFileStream::Read(void* buffer, int count) {
  if (!file_ || !readable_ || count <= 0) return 0;
  Switch(LastOp::Read);
  // With an item size of 1 the result is in bytes, and falls short of count at the end of the
  // file.
  return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
}

int TFileStream::Write(const void* buffer, int count) {
  if (!file_ || !writeable_ || count <= 0) return 0;
  Switch(LastOp::Write);
  return static_cast<int>(std::fwrite(buffer, 1, static_cast<size_t>(count), file_));
}

// A full disk often shows only here, when the buffer goes out.
void TFileStream::Flush() {
  if (file_ && std::fflush(file_) != 0 && writeable_) throw TStreamWriteException();
}

void TFileStream::Close() {
  if (!file_) return;
  const bool failed = std::fclose(file_) != 0;
  // fclose gives up the file even when it fails, so the pointer is cleared before the throw to
  // keep the destructor from closing it again.
  file_ = nullptr;
  if (failed && writeable_) throw TStreamWriteException();
}
