// A save must reach the disk before it takes the old file's place, and the
// rename must reach it after: else a power cut can leave an empty file under
// the player's name. This program stands in for the C library's fsync,
// fdatasync and rename (the game's code is linked into it) to see the order.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/globals.h"
#include "game/players/last_player.h"
#include "game/players/score_entry.h"
#include "support/temp_folder.h"

namespace {

struct Event {
  std::string what;  // "flush" or "rename"
  std::string path;  // the flushed file or folder, or the rename's target
  std::string from;  // the rename's source
};

bool recording = false;
std::vector<Event>& Events() {
  static std::vector<Event> events;
  return events;
}

std::string Canonical(const std::string& path) {
  std::error_code ignored;
  const auto canonical = std::filesystem::weakly_canonical(path, ignored);
  return canonical.empty() ? path : canonical.string();
}

void RecordFlush(int fd) {
  if (!recording) return;
  std::error_code ignored;
  Events().push_back({"flush", Canonical(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored)), ""});
}

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  RecordFlush(fd);
  static auto real = Real<int (*)(int)>("fsync");
  return real(fd);
}

extern "C" int fdatasync(int fd) {
  RecordFlush(fd);
  static auto real = Real<int (*)(int)>("fdatasync");
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  if (recording) Events().push_back({"rename", Canonical(to), Canonical(from)});
  static auto real = Real<int (*)(const char*, const char*)>("rename");
  return real(from, to);
}

namespace {

class SaveFlushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveFolder = folder.Path() + "/";
    Events().clear();
    recording = true;
  }
  void TearDown() override {
    recording = false;
    SaveFolder.clear();
  }
  // The save's events in order, as "flush <file>" and "rename <file>" with
  // the temporary file called "temporary".
  std::vector<std::string> Steps(const std::string& target) const {
    std::string temporary;
    for (const Event& e : Events())
      if (e.what == "rename" && e.path == Canonical(target)) temporary = e.from;
    std::vector<std::string> steps;
    for (const Event& e : Events()) {
      std::string path = e.path == temporary && !temporary.empty() ? "temporary" : e.path;
      if (path == Canonical(folder.Path())) path = "folder";
      if (path == Canonical(target)) path = "target";
      steps.push_back(e.what + " " + path);
    }
    return steps;
  }
  TempFolder folder;
};

TEST_F(SaveFlushTest, TheNewFileIsOnTheDiskBeforeTheRenameAndTheRenameAfter) {
  const std::vector<std::string> expected = {"flush temporary", "rename target", "flush folder"};
  TScoreEntry::Create("Bob", 3, 1500)->SaveScore();
  EXPECT_EQ(Steps(folder / "Bob.NJA"), expected);

  Events().clear();
  CurrentPlayerName = "Bob";
  SaveLastPlayer();
  EXPECT_EQ(Steps(folder / "Last.ini"), expected);
  CurrentPlayerName = "The Ninja with no Name!";
}

}  // namespace
