#pragma once
// A stream over a file on disk; used by the url opener.
#include <cstdio>
#include <string>

#include "platform/stream.h"

class TFileStream : public TStream {
 public:
  // Null when the file cannot be opened. Writing without reading creates
  // or truncates; reading and writing keeps the contents. Reading alone
  // opens only a regular file, as OpenToRead does.
  static Ref<TFileStream> Open(const std::string& realPath, int readable, int writeable);
  // A regular file of at most limit bytes, opened to read without waiting
  // on a pipe or a device (see OpenRegularFile); null for anything else.
  static Ref<TFileStream> OpenToRead(const std::string& realPath, int64_t limit);
  ~TFileStream() override;
  int64_t Pos() override;
  int64_t Size() override;
  int64_t Seek(int64_t position) override;
  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  // Both raise TStreamWriteException when buffered writes fail to reach the file.
  void Flush() override;
  void Close() override;

 private:
  enum class LastOp { None, Read, Write };
  void Switch(LastOp next);
  std::FILE* file_ = nullptr;
  int readable_ = 0;
  int writeable_ = 0;
  LastOp last_ = LastOp::None;
};
