// Opening streams by url: plain files, or "protocol::path" through the
// registered factories, newest first.
#include <algorithm>
#include <vector>

#include "platform/file_stream.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "platform/strings.h"

namespace {
// Newest first. Factories unregister themselves when destroyed; the list is
// never destroyed, so factories held by globals can still leave it at exit.
std::vector<TStreamFactory*>& Factories() {
  static auto* factories = new std::vector<TStreamFactory*>;
  return *factories;
}
}  // namespace

TStreamFactory::TStreamFactory() { Factories().insert(Factories().begin(), this); }

TStreamFactory::~TStreamFactory() {
  auto& list = Factories();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Ref<TStream> OpenUrlStream(const std::string& url, int readable, int writeable) {
  size_t split = url.find("::");
  if (split == std::string::npos) return TFileStream::Open(ResolveGamePath(url), readable, writeable);
  std::string protocol = StringToLower(url.substr(0, split));
  std::string path = url.substr(split + 2);
  // A copy, so a factory may register or go away while we ask.
  std::vector<TStreamFactory*> factories = Factories();
  for (TStreamFactory* factory : factories) {
    if (Ref<TStream> stream = factory->CreateStream(url, protocol, path, readable, writeable)) return stream;
  }
  return nullptr;
}

Ref<TStream> OpenUrlForReading(const std::string& url) { return OpenUrlStream(url, 1, 0); }
Ref<TStream> OpenUrlForWriting(const std::string& url) { return OpenUrlStream(url, 0, 1); }
Ref<TStream> OpenFileForReading(const std::string& url) { return OpenUrlStream(url, 1, 0); }
Ref<TStream> OpenFileForWriting(const std::string& url) { return OpenUrlStream(url, 0, 1); }

Ref<TStream> OpenPlainFileForReading(const std::string& path, int64_t limit) {
  return TFileStream::OpenToRead(ResolveGamePath(path), limit);
}
