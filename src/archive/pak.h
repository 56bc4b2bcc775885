#pragma once
// The resource archive: a scrambled directory of named entries, read once
// at start-up, and a stream factory that hands entries out as memory streams.
#include <cstdint>
#include <string>

#include "platform/list.h"
#include "platform/object.h"
#include "platform/stream.h"

class TPakEntry {
 public:
  std::string ArcFile;  // unused, kept with the record
  std::string PakFile;  // relative path as stored, lower-cased
  int PakLocate = 0;    // absolute position of the first byte in the archive file
  int PakSize = 0;
};

class TPakGlobal {
 public:
  int PackCount = 0;  // as stored; the directory text decides what is read
  int PackKey = 0;    // data key; 0 means not scrambled
  std::string PackName;
  int Exeoffset = 0;  // start of the archive inside its file
  TList<Ref<TPakEntry>> Entries;
};

// Answers every "proto::path" request from the archive, whatever the protocol.
class PakStream : public TStreamFactory {
 public:
  Ref<TStream> CreateStream(const std::string& url, const std::string& protocol, const std::string& path,
                            int readable, int writeable) override;
  int CanCreate(const std::string& protocol) override;
};

// The largest archive that is opened. Its positions are 32-bit and its
// directory, which runs to the end of the file, is read whole at start-up;
// the generated archive is 8.5 MB, so 256 MB leaves thirty times its size
// for content to grow while a wrong file of gigabytes is refused unread.
constexpr int64_t PakFileLimit = 256 << 20;

// Fills PakArchive (made here when still null) from the archive at path,
// or from "Data.pak" when path names nothing. Nothing there, or a folder,
// leaves it empty. A file that is no archive (a directory position outside
// it, over PakFileLimit, a pipe or device) raises the stream read error.
void OpenPak(const std::string& path, int dataKey, int positionKey);
void OpenPak(TPakGlobal& archive, const std::string& path, int dataKey, int positionKey);

// The entry's bytes as a memory stream; else the loose file of that path; else null.
Ref<TStream> OpenPakEntry(const std::string& path);
Ref<TStream> OpenPakEntry(const TPakGlobal* archive, const std::string& path);

// The text after the last "\" or "/"; the whole path when it has neither.
std::string StripPakDir(const std::string& path);
