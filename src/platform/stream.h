#pragma once
// Byte streams: files, memory banks, and protocol routing ("proto::path")
// through registered stream factories, newest first.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object.h"

class TStreamReadException : public std::runtime_error {
 public:
  TStreamReadException() : std::runtime_error("Error reading from stream") {}
};
class TStreamWriteException : public std::runtime_error {
 public:
  TStreamWriteException() : std::runtime_error("Error writing to stream") {}
};

// TIO and TStream in one: positioning plus typed little-endian reads and writes.
class TStream {
 public:
  virtual ~TStream() = default;
  virtual int Eof();  // 1 when the position equals the size
  virtual int64_t Pos() = 0;
  virtual int64_t Size() = 0;
  virtual int64_t Seek(int64_t position) = 0;  // the new position
  virtual int Read(void* buffer, int count) = 0;  // bytes read, fewer at the end
  virtual int Write(const void* buffer, int count) = 0;
  // A writing stream raises TStreamWriteException when its data cannot be kept.
  virtual void Flush() {}
  virtual void Close() {}

  int ReadByte();      // raises TStreamReadException at the end
  int ReadInt();       // little-endian int32; raises when fewer than 4 bytes remain
  float ReadFloat();   // little-endian IEEE single; raises likewise
  // A line ends at LF or a zero byte; every CR is dropped; "" at the end.
  std::string ReadLine();
  std::string ReadBytes(int count);  // raises when fewer remain
  void WriteByte(int value);
  void WriteInt(int value);
  void WriteFloat(float value);
  void WriteBytes(const std::string& bytes);
  void WriteLine(const std::string& text);  // low 8 bits of each character, then CR LF
};

// A block of memory.
class TBank {
 public:
  explicit TBank(int64_t size = 0);
  int64_t Size() const { return static_cast<int64_t>(bytes.size()); }
  uint8_t* Buf() { return bytes.data(); }
  const uint8_t* Buf() const { return bytes.data(); }
  // One read of up to count bytes from the stream into offset; bytes read.
  int Read(TStream& stream, int64_t offset, int count);
  int PeekByte(int64_t offset) const;
  int PeekInt(int64_t offset) const;  // little-endian, any byte offset
  void PokeByte(int64_t offset, int value);
  void PokeInt(int64_t offset, int value);
  void Resize(int64_t size);
  std::vector<uint8_t> bytes;
};
Ref<TBank> AllocateBank(int64_t size);

// A seekable stream over a bank, at position 0; writes grow the bank.
class TBankStream : public TStream {
 public:
  static Ref<TBankStream> Create(Ref<TBank> bank);
  int64_t Pos() override;
  int64_t Size() override;
  int64_t Seek(int64_t position) override;
  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  Ref<TBank> bank;
  int64_t position = 0;
};

// A bank's bytes to read only, like the file or archive entry they came from:
// writing to it fails instead of changing a copy nobody keeps.
class TReadOnlyBankStream : public TBankStream {
 public:
  static Ref<TStream> Create(Ref<TBank> bank);
  int Write(const void*, int) override { return 0; }
};

// A factory is registered while it exists; the newest is asked first.
class TStreamFactory {
 public:
  TStreamFactory();
  virtual ~TStreamFactory();
  TStreamFactory(const TStreamFactory&) = delete;
  TStreamFactory& operator=(const TStreamFactory&) = delete;
  virtual Ref<TStream> CreateStream(const std::string& url, const std::string& protocol,
                                    const std::string& path, int readable, int writeable) = 0;
  virtual int CanCreate(const std::string& protocol) { (void)protocol; return 0; }
};

// A url without "::" is a plain file path (Windows-style names resolved as
// in files.h); with "::" it is split at the first one into a lower-cased
// protocol and a path and handed to the factories.
Ref<TStream> OpenUrlStream(const std::string& url, int readable, int writeable);
Ref<TStream> OpenUrlForReading(const std::string& url);
Ref<TStream> OpenUrlForWriting(const std::string& url);  // creates or truncates a file
inline Ref<TStream> OpenUrlForReading(Ref<TStream> stream) { return stream; }
inline Ref<TStream> OpenUrlForWriting(Ref<TStream> stream) { return stream; }
Ref<TStream> OpenFileForReading(const std::string& url);
// A file path taken as it stands, never as "protocol::path" (a folder from
// the environment may hold "::"), with Windows-style names resolved: a regular
// file of at most limit bytes, opened without waiting on a pipe or device.
// Null for anything else.
Ref<TStream> OpenPlainFileForReading(const std::string& path, int64_t limit);
Ref<TStream> OpenFileForWriting(const std::string& url);
inline Ref<TStream> OpenFileForReading(Ref<TStream> stream) { return stream; }
