// Typed reads and writes on any stream; memory banks and streams over them.
#include "platform/stream.h"

#include <algorithm>
#include <cstring>

namespace {

// Assembling byte by byte gives the same result on any machine: 10 27 00 00 is 0x2710 = 10000. The
// casts keep the shift by 24 out of signed int.
uint32_t LoadLittle(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

void StoreLittle(uint8_t* b, uint32_t v) {
  b[0] = static_cast<uint8_t>(v);
  b[1] = static_cast<uint8_t>(v >> 8);
  b[2] = static_cast<uint8_t>(v >> 16);
  b[3] = static_cast<uint8_t>(v >> 24);
}

}  // namespace

int TStream::Eof() { return Pos() >= Size() ? 1 : 0; }

int TStream::ReadByte() {
  uint8_t b;
  // A short read throws, so a returned 0 is a real byte.
  if (Read(&b, 1) != 1) throw TStreamReadException();
  return b;
}

int TStream::ReadInt() {
  uint8_t b[4];
  if (Read(b, 4) != 4) throw TStreamReadException();
  return static_cast<int>(LoadLittle(b));
}

float TStream::ReadFloat() {
  // The four bytes are read as an integer and their bits copied unchanged: 0x3F800000 becomes 1.0.
  uint32_t bits = static_cast<uint32_t>(ReadInt());
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::string TStream::ReadLine() {
  std::string line;
  uint8_t b;
  // A line ends at a newline, a zero byte or the end of the stream, and carriage returns are
  // dropped wherever they stand. The end does not throw, so an empty result may be a blank line or
  // no more data; Eof tells which.
  while (Read(&b, 1) == 1) {
    if (b == '\n' || b == 0) break;
    if (b != '\r') line.push_back(static_cast<char>(b));
  }
  return line;
}

std::string TStream::ReadBytes(int count) {
  if (count <= 0) return "";
  std::string bytes(static_cast<size_t>(count), '\0');
  if (Read(bytes.data(), count) != count) throw TStreamReadException();
  return bytes;
}

void TStream::WriteByte(int value) {
  // Only the low 8 bits are written: 256 becomes 0 and -1 becomes 255.
  uint8_t b = static_cast<uint8_t>(value);
  if (Write(&b, 1) != 1) throw TStreamWriteException();
}

void TStream::WriteInt(int value) {
  uint8_t b[4];
  StoreLittle(b, static_cast<uint32_t>(value));
  if (Write(b, 4) != 4) throw TStreamWriteException();
}

void TStream::WriteFloat(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  WriteInt(static_cast<int>(bits));
}

void TStream::WriteBytes(const std::string& bytes) {
  if (bytes.empty()) return;
  int count = static_cast<int>(bytes.size());
  if (Write(bytes.data(), count) != count) throw TStreamWriteException();
}

// ReadLine drops this ending again, but a newline inside the text would read back as two lines.
void TStream::WriteLine(const std::string& text) { WriteBytes(text + "\r\n"); }

TBank::TBank(int64_t size) : bytes(static_cast<size_t>(std::max<int64_t>(size, 0))) {}

Ref<TBank> AllocateBank(int64_t size) { return std::make_shared<TBank>(size); }

int TBank::Read(TStream& stream, int64_t offset, int count) {
  if (offset < 0 || offset > Size() || count <= 0) return 0;
  // The bank does not grow to fit: with 10 bytes, an offset of 8 and a count of 5, at most 2 are
  // read.
  int room = static_cast<int>(std::min<int64_t>(count, Size() - offset));
  return room > 0 ? stream.Read(Buf() + offset, room) : 0;
}

// Bytes outside the bank read as 0 and are not written.
int TBank::PeekByte(int64_t offset) const {
  return offset >= 0 && offset < Size() ? bytes[static_cast<size_t>(offset)] : 0;
}

int TBank::PeekInt(int64_t offset) const {
  uint8_t b[4];
  // Going through PeekByte lets a value straddle the end: a bank of just 01 02 reads as 0x0201 =
  // 513.
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(PeekByte(offset + i));
  return static_cast<int>(LoadLittle(b));
}

void TBank::PokeByte(int64_t offset, int value) {
  if (offset >= 0 && offset < Size()) bytes[static_cast<size_t>(offset)] = static_cast<uint8_t>(value);
}

void TBank::PokeInt(int64_t offset, int value) {
  uint8_t b[4];
  StoreLittle(b, static_cast<uint32_t>(value));
  // Past the end only the bytes that fit are stored, lowest first.
  for (int i = 0; i < 4; ++i) PokeByte(offset + i, b[i]);
}

// Added bytes are 0. Growing may move the storage, so pointers into it must be fetched again.
void TBank::Resize(int64_t size) { bytes.resize(static_cast<size_t>(std::max<int64_t>(size, 0))); }

Ref<TBankStream> TBankStream::Create(Ref<TBank> bank) {
  auto stream = std::make_shared<TBankStream>();
  // A null bank is replaced by an empty one, so the other methods can use bank without a check.
  stream->bank = bank ? std::move(bank) : AllocateBank(0);
  return stream;
}

Ref<TStream> TReadOnlyBankStream::Create(Ref<TBank> bank) {
  auto stream = std::make_shared<TReadOnlyBankStream>();
  stream->bank = bank ? std::move(bank) : AllocateBank(0);
  return stream;
}

int64_t TBankStream::Pos() { return position; }
int64_t TBankStream::Size() { return bank->Size(); }

int64_t TBankStream::Seek(int64_t to) {
  // The position cannot be set beyond the end, so a later write leaves no gap.
  position = std::clamp<int64_t>(to, 0, bank->Size());
  return position;
}

int TBankStream::Read(void* buffer, int count) {
  if (count <= 0) return 0;
  // The bank is shared and may have shrunk below position; n is then negative and nothing is read.
  int n = static_cast<int>(std::min<int64_t>(count, bank->Size() - position));
  if (n <= 0) return 0;
  std::memcpy(buffer, bank->Buf() + position, static_cast<size_t>(n));
  position += n;
  return n;
}

int TBankStream::Write(const void* buffer, int count) {
  if (count <= 0) return 0;
  // Growing comes before Buf() is called because it may move the storage. Writing 5 bytes at 8 in
  // a bank of 10 makes it 13 long; a write that ends inside the bank keeps its size.
  if (position + count > bank->Size()) bank->Resize(position + count);
  std::memcpy(bank->Buf() + position, buffer, static_cast<size_t>(count));
  position += count;
  return count;
}
