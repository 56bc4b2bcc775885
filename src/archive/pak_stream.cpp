// The archive as a stream factory: every "proto::path" is an entry path.
#include "archive/pak.h"

Ref<TStream> PakStream::CreateStream(const std::string& url, const std::string& protocol, const std::string& path,
                                     int readable, int writeable) {
  (void)url, (void)protocol, (void)readable, (void)writeable;
  return OpenPakEntry(path);
}

int PakStream::CanCreate(const std::string& protocol) { return protocol == "pak" ? 1 : 0; }
