/*
 * Covers reading and writing through streams held in memory, kept in files, and found through URL
 * factories. Memory tests build their input with StreamOver, which makes exact bytes easy to
 * state, and file tests compare against what TempFolder reads or writes directly. The factory
 * tests rely on object lifetime, since a factory is asked from its construction until its
 * destruction.
 */
#include <gtest/gtest.h>

#include "platform/stream.h"
#include "support/temp_folder.h"

namespace {

// Copies the bytes into a bank of exactly that size. The length comes from the string and not from
// a terminator, so zero bytes in the middle are kept.
Ref<TBankStream> StreamOver(const std::string& bytes) {
  auto bank = AllocateBank(static_cast<int64_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), bank->Buf());
  return TBankStream::Create(bank);
}

TEST(ReadLine, EndsAtLineFeedOrZeroAndDropsEveryCR) {
  // Each case pairs raw bytes with the lines expected from them. A carriage return vanishes
  // wherever it stands, so "a\rb\r\n" is the one line "ab", and a final line feed does not start
  // another empty line.
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\n", {"a", "b"}},
      {"a\rb\r\n", {"ab"}},
      {std::string("x\0y", 3), {"x", "y"}},
      {"last", {"last"}},
      {"\n\n", {"", ""}},
      {"\r\r\n", {""}},
  };
  for (const Case& c : cases) {
    auto s = StreamOver(c.bytes);
    std::vector<std::string> lines;
    while (!s->Eof()) lines.push_back(s->ReadLine());
    EXPECT_EQ(lines, c.lines) << c.bytes;
    EXPECT_EQ(s->ReadLine(), "");  // at the end, never raising
  }
}

TEST(Stream, IntsAndFloatsAreLittleEndian) {
  // The explicit length of 12 is needed because the literal contains zero bytes. The first four,
  // 78 56 34 12, read lowest byte first as 0x12345678, and 00 00 c0 3f is 0x3fc00000, the float
  // 1.5.
  auto s = StreamOver(std::string("\x78\x56\x34\x12\x00\x00\xc0\x3f\xff\xff\xff\xff", 12));
  EXPECT_EQ(s->ReadInt(), 0x12345678);
  EXPECT_FLOAT_EQ(s->ReadFloat(), 1.5f);
  EXPECT_EQ(s->ReadInt(), -1);
  EXPECT_TRUE(s->Eof());
}

TEST(Stream, ShortReadsRaiseTheReadError) {
  auto s = StreamOver("abc");
  try {
    s->ReadInt();
    FAIL() << "no error";
  } catch (const TStreamReadException& e) {
    EXPECT_STREQ(e.what(), "Error reading from stream");
  }
  // Seeking before each attempt sets a known position, so no case depends on how much a failed
  // read consumed. From here two bytes remain for a four-byte float.
  s->Seek(1);
  EXPECT_THROW(s->ReadFloat(), TStreamReadException);
  s->Seek(3);
  EXPECT_THROW(s->ReadByte(), TStreamReadException);
  s->Seek(0);
  EXPECT_THROW(s->ReadBytes(4), TStreamReadException);
}

TEST(Stream, WriteLineKeepsTheLowByteAndEndsWithCRLF) {
  auto s = TBankStream::Create(AllocateBank(0));
  s->WriteLine("A\xE9");
  s->WriteInt(-2);
  s->WriteFloat(2.0f);
  const auto& b = s->bank->bytes;
  // The twelve bytes are two characters, CR and LF, four for -2 and four for 2.0. The bank began
  // empty, so writing has grown it to just this size.
  EXPECT_EQ(std::string(b.begin(), b.end()), std::string("A\xE9\r\n\xfe\xff\xff\xff\x00\x00\x00\x40", 12));
}

TEST(Bank, PeeksAndPokesAtAnyOffsetStayInside) {
  auto bank = AllocateBank(6);
  // Offset 1 is not a multiple of four, and the lowest byte, 0x11, goes first.
  bank->PokeInt(1, 0x44332211);
  EXPECT_EQ(bank->PeekByte(1), 0x11);
  EXPECT_EQ(bank->PeekInt(1), 0x44332211);
  bank->PokeInt(4, -1);  // half of it falls off the end
  EXPECT_EQ(bank->PeekByte(5), 0xff);
  // Offsets 4 and 5 hold 0xff and the two bytes beyond the bank count as zero, which gives
  // 0x0000ffff.
  EXPECT_EQ(bank->PeekInt(4), 0xffff);
  EXPECT_EQ(bank->PeekByte(-1), 0);
  bank->Resize(2);
  EXPECT_EQ(bank->Size(), 2);
}

TEST(Bank, ReadTakesOneReadAndNeverOverruns) {
  auto source = StreamOver("0123456789");
  auto bank = AllocateBank(4);
  // Ten bytes are asked for, but only two fit between offset 2 and the end of the bank at 4. They
  // are '0' and '1', so offset 3 holds '1'.
  EXPECT_EQ(bank->Read(*source, 2, 10), 2);
  EXPECT_EQ(bank->PeekByte(3), '1');
  // An offset beyond the end or below zero transfers nothing and reports 0.
  EXPECT_EQ(bank->Read(*source, 5, 1), 0);
  EXPECT_EQ(bank->Read(*source, -1, 1), 0);
}

TEST(BankStream, SeeksAreClampedAndWritesGrow) {
  auto s = StreamOver("abc");
  EXPECT_EQ(s->Seek(10), 3);
  EXPECT_EQ(s->Seek(-4), 0);
  s->Seek(2);
  // Writing at position 2 replaces the c and then extends the stream from 3 to 5 bytes.
  s->WriteBytes("XYZ");
  EXPECT_EQ(s->Size(), 5);
  s->Seek(0);
  EXPECT_EQ(s->ReadBytes(5), "abXYZ");
}

TEST(FileStream, WritingTruncatesAndReadingSeesTheBytes) {
  TempFolder dir;
  dir.Write("f.bin", "old contents that are long");
  {
    auto out = OpenFileForWriting(dir / "f.bin");
    ASSERT_TRUE(out);
    out->WriteLine("new");
    out->WriteInt(7);
    out->Close();
  }
  // Nine bytes are three letters, CR, LF and a four-byte 7. Nothing of the longer old contents is
  // left.
  EXPECT_EQ(dir.Read("f.bin"), std::string("new\r\n\x07\x00\x00\x00", 9));
  auto in = OpenFileForReading(dir / "f.bin");
  ASSERT_TRUE(in);
  EXPECT_EQ(in->Size(), 9);
  EXPECT_EQ(in->ReadLine(), "new");
  EXPECT_EQ(in->ReadInt(), 7);
  EXPECT_TRUE(in->Eof());
  EXPECT_THROW(in->ReadInt(), TStreamReadException);
  in->Seek(1000);  // past the end: reads then fail rather than wrap
  EXPECT_THROW(in->ReadInt(), TStreamReadException);
}

TEST(FileStream, ReadingAndWritingKeepsTheContents) {
  TempFolder dir;
  dir.Write("f.bin", "abcdef");
  auto s = OpenUrlStream(dir / "f.bin", 1, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ReadBytes(2), "ab");
  // Reading and writing share one position, so after two bytes are read this replaces c and d.
  s->WriteBytes("XY");
  s->Seek(0);
  EXPECT_EQ(s->ReadBytes(6), "abXYef");
}

TEST(FileStream, MissingFilesAndFoldersGiveNull) {
  TempFolder dir;
  EXPECT_FALSE(OpenFileForReading(dir / "none"));
  EXPECT_FALSE(OpenFileForReading(dir.Path()));
  // Opening for writing creates a file but not the folders above it.
  EXPECT_FALSE(OpenFileForWriting(dir / "no/such/folder/f"));
}

// Records what it was asked; answers only its own protocol.
class RecordingFactory : public TStreamFactory {
 public:
  explicit RecordingFactory(std::string answers) : answers_(std::move(answers)) {}
  Ref<TStream> CreateStream(const std::string& url, const std::string& protocol, const std::string& path,
                            int readable, int writeable) override {
    // Keeps the arguments as one string, with the two flags at the end, so that "10" means reading
    // only and "01" writing only.
    asked.push_back(url + "|" + protocol + "|" + path + "|" + std::to_string(readable) + std::to_string(writeable));
    // The reply contains the factory's own protocol name, so the test can tell from the bytes
    // which factory answered.
    return protocol == answers_ ? StreamOver(answers_) : nullptr;
  }
  std::vector<std::string> asked;

 private:
  std::string answers_;
};

TEST(UrlStreams, FactoriesAreAskedNewestFirstWithTheSplitUrl) {
  RecordingFactory older("mem");
  Ref<TStream> s;
  {
    RecordingFactory newer("other");
    s = OpenUrlForReading("MEM::a::b\\c");
    // The protocol is lowercased and the split happens at the first pair of colons only, leaving
    // later colons and the backslash in the path. This factory declines, and the older one is
    // asked next.
    EXPECT_EQ(newer.asked, (std::vector<std::string>{"MEM::a::b\\c|mem|a::b\\c|10"}));
  }
  ASSERT_TRUE(s);
  EXPECT_EQ(s->ReadBytes(3), "mem");
  EXPECT_EQ(older.asked.size(), 1u);

  // A destroyed factory is no longer asked; nobody answering gives null.
  EXPECT_FALSE(OpenUrlForWriting("zip::x"));
  EXPECT_EQ(older.asked.back(), "zip::x|zip|x|01");
}

}  // namespace
