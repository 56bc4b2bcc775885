// Files and folders, with the game's Windows-style names resolved on a
// case-sensitive file system.
#include "platform/files.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_stream.h"
#include "platform/strings.h"

// Turns paths as the game writes them into paths on disk and works on files and folders through
// them. ResolveGamePath is the shared first step of checking, making, removing, renaming, entering
// and listing, while AbsolutePath works on the text alone. The home folder comes from the
// environment or else the account, and the documents folder is built on it. A listing is opened,
// read entry by entry until an empty name, and closed by call or with its last reference.
class TDirectoryListing {
 public:
  explicit TDirectoryListing(DIR* d) : dir(d) {}
  ~TDirectoryListing() { Close(); }
  void Close() {
    if (dir) closedir(dir);
    // Cleared so that the destructor, or a second Close, does not close the same handle twice.
    dir = nullptr;
  }
  DIR* dir;
};

namespace {

// stat follows links, so a link whose target is gone counts as missing.
bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.empty() ? "." : path.c_str(), &info) == 0;
}

std::string ForwardSlashes(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// The entry of folder whose name matches ignoring case; "" when none.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
  // An empty folder is what ResolveGamePath passes for the first component of a relative path.
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return "";
  std::string wanted = StringToLower(name);
  std::string best;
  while (dirent* entry = readdir(dir)) {
    std::string candidate = entry->d_name;
    // The smallest match, so the answer does not hang on the listing order.
    if (StringToLower(candidate) == wanted && (best.empty() || candidate < best)) best = candidate;
  }
  closedir(dir);
  return best;
}

// Stops at one character so that the root "/" survives.
std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string Parent(const std::string& path) {
  size_t at = path.find_last_of('/');
  if (at == std::string::npos) return "";
  return at == 0 ? "/" : path.substr(0, at);
}

}  // namespace

// Tries the path as written first, then walks it component by component, taking the spelling found
// on disk. With only data/maps present, "Data\Maps\New.txt" becomes "data/maps/New.txt": two
// components are matched and the missing last one keeps its own spelling, so a new file can be
// created there.
std::string ResolveGamePath(const std::string& path) {
  std::string wanted = ForwardSlashes(path);
  if (wanted.empty() || Exists(wanted)) return wanted;
  std::string resolved = wanted[0] == '/' ? "/" : "";
  bool lost = false;  // once a component is missing, the rest is kept as written
  size_t from = wanted[0] == '/' ? 1 : 0;
  while (from <= wanted.size()) {
    size_t to = wanted.find('/', from);
    if (to == std::string::npos) to = wanted.size();
    std::string part = wanted.substr(from, to - from);
    std::string folder = resolved;
    if (!part.empty() && part != "." && part != ".." && !lost) {
      // folder is empty or already ends in a slash, so plain joining gives the path. An exact name
      // wins over one that differs in case.
      std::string here = folder + part;
      if (!Exists(here)) {
        std::string match = FindIgnoringCase(folder, part);
        if (match.empty()) {
          lost = true;
        } else {
          part = match;
        }
      }
    }
    resolved += part;
    if (to < wanted.size()) resolved += '/';
    // The last component ends at the path's size, so this steps past it and ends the loop.
    from = to + 1;
  }
  return resolved;
}

// Gives 0 for nothing there, 2 for a folder and 1 for anything else.
int GetFileKind(const std::string& path) {
  if (path.empty()) return 0;
  struct stat info;
  if (stat(ResolveGamePath(path).c_str(), &info) != 0) return 0;
  return S_ISDIR(info.st_mode) ? 2 : 1;
}

int MakeDirectory(const std::string& path, int recurse) {
  std::string target = StripTrailingSlashes(ResolveGamePath(path));
  if (target.empty()) return 0;
  if (recurse) {
    std::string parent = Parent(target);
    // Climbs until a parent exists or the path has none left, then makes the folders from the top
    // down.
    if (!parent.empty() && GetFileKind(parent) != 2 && !MakeDirectory(parent, 1)) return 0;
  }
  // The result is ignored because the check below decides: a folder that was already there counts
  // as success.
  mkdir(target.c_str(), 0777);
  return GetFileKind(target) == 2 ? 1 : 0;
}

int RemoveFile(const std::string& path) {
  std::string target = ResolveGamePath(path);
  struct stat info;
  // stat follows links, so a link to a folder is refused as well; for a link to a file, unlink
  // removes the link and not the file.
  if (target.empty() || stat(target.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return 0;
  return unlink(target.c_str()) == 0 ? 1 : 0;
}

int RenameFile(const std::string& from, const std::string& to) {
  return std::rename(ResolveGamePath(from).c_str(), ResolveGamePath(to).c_str()) == 0 ? 1 : 0;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  while (!getcwd(buffer.data(), buffer.size())) {
    // The buffer doubles from 4 KiB and the last try is at 2 MiB, so a lasting failure ends in an
    // empty string.
    if (buffer.size() > (1u << 20)) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

int ChangeDirectory(const std::string& path) {
  return chdir(ResolveGamePath(path).c_str()) == 0 ? 1 : 0;
}

// Lexical: "." and ".." folded away, "\" read as "/".
std::string AbsolutePath(const std::string& path) {
  std::string full = ForwardSlashes(path);
  if (full.empty() || full[0] != '/') full = CurrentDirectory() + "/" + full;
  std::vector<std::string> parts;
  // From /home/games, "..\saves/./a.txt" leaves home, saves and a.txt, which gives
  // "/home/saves/a.txt". A ".." at the root stays there.
  for (const std::string& part : StringSplit(full, "/")) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (const std::string& part : parts) out += "/" + part;
  return out.empty() ? "/" : out;
}

std::string ExecutableDirectory() {
  std::vector<char> buffer(4096);
  ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return CurrentDirectory();
  // readlink writes no terminating zero, so the length has to come from n.
  std::string exe(buffer.data(), static_cast<size_t>(n));
  return Parent(exe);
}

namespace {

// Holds the source set by SetAccountHomeSource, which AccountHome asks in place of the password
// database. A local static is built on first use, so it is ready however early it is called.
std::function<std::string()>& AccountHomeSource() {
  static std::function<std::string()> source;
  return source;
}

// The home folder of the account that runs the game, from the password database.
std::string AccountHome() {
  if (AccountHomeSource()) return AccountHomeSource()();
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry;
  passwd* found = nullptr;
  // ERANGE means the entry did not fit, so only that result is retried with a larger buffer.
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  // pw_dir points into buffer, so it must be copied into the returned string before buffer goes.
  return found && found->pw_dir ? found->pw_dir : "";
}

// A path from the environment counts only when absolute, as the XDG rules
// want: a relative one would lead into the game's own folder.
std::string AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : "";
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Far longer than any settings file of a few lines.
constexpr int64_t kLargestUserDirsFile = 64 << 10;

// XDG_DOCUMENTS_DIR from a user-dirs.dirs file; "" when not set there.
std::string DocumentsFromUserDirs(const std::string& file, const std::string& home) {
  Ref<TStream> stream = TFileStream::OpenToRead(file, kLargestUserDirsFile);
  if (!stream) return "";
  std::string found;
  while (!stream->Eof()) {
    std::string text = StringTrim(stream->ReadLine());
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (text.compare(0, key.size(), key) != 0) continue;
    std::string value = text.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // With home "/home/games", "$HOME/Papers" becomes "/home/games/Papers".
    if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
    // A later absolute value replaces an earlier one; relative values are passed over.
    if (!value.empty() && value[0] == '/') found = value;
  }
  stream->Close();
  return found;
}

}  // namespace

void SetAccountHomeSource(std::function<std::string()> source) { AccountHomeSource() = std::move(source); }

std::string GetHomeDir() {
  std::string home = AbsoluteFromEnvironment("HOME");
  if (home.empty()) home = AccountHome();
  // HOME was already checked to be absolute, but the account's folder was not.
  if (home.empty() || home[0] != '/') return "";
  return StripTrailingSlashes(home);
}

std::string GetUserDocumentsDir() {
  const std::string home = GetHomeDir();
  if (home.empty()) return "";
  std::string config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  std::string documents = StripTrailingSlashes(DocumentsFromUserDirs(config + "/user-dirs.dirs", home));
  if (documents.empty()) documents = home + "/Documents";
  // A documents folder that is not there (a drive not mounted, say) is never
  // made: the home folder stands in for it.
  return IsFolder(documents) ? documents : home;
}

Ref<TDirectoryListing> OpenDirectoryListing(const std::string& path) {
  DIR* dir = opendir(ResolveGamePath(path.empty() ? "." : path).c_str());
  if (!dir) return nullptr;
  return std::make_shared<TDirectoryListing>(dir);
}

// An empty name means the end, a closed listing or a null one. Names come in the order readdir
// gives them, with "." and ".." among them where it reports them.
std::string NextDirectoryEntry(const Ref<TDirectoryListing>& listing) {
  if (!listing || !listing->dir) return "";
  dirent* entry = readdir(listing->dir);
  return entry ? entry->d_name : "";
}

void CloseDirectoryListing(const Ref<TDirectoryListing>& listing) {
  if (listing) listing->Close();
}
