// Two copies of the game saving the same player, as when it is started twice
// from a desktop: real processes, a reader beside them, kills at random
// moments. Whatever happens, the player file is one copy's save in full.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "game/globals.h"
#include "game/players/replace_file.h"
#include "support/player_file_bytes.h"
#include "support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCopies = 2;

// A few seconds in the suite; KAGEROU_SAVE_LOOP_SECONDS asks for longer
// runs, to measure.
std::chrono::milliseconds LoopTime() {
  const char* asked = std::getenv("KAGEROU_SAVE_LOOP_SECONDS");
  const double seconds = asked ? std::atof(asked) : 1.5;
  return std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

// Counted by the copies, read by the test: shared across fork.
struct Counts {
  std::atomic<long> saves[kCopies];
  std::atomic<long> failures[kCopies];
};

Counts* SharedCounts() {
  void* memory = mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return memory == MAP_FAILED ? nullptr : new (memory) Counts{};
}

// Save n of copy c (1 or 2): its score tells which save it is.
std::string Save(int copy, int n) { return PlayerFile("Bob", n, copy * 1000000 + n, copy); }

bool IsWhole(const std::string& bytes) {
  if (bytes.size() != 17 || bytes.compare(0, 5, "Bob\r\n") != 0) return false;
  auto at = [&](size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[offset + static_cast<size_t>(i)]);
    return static_cast<int>(v);
  };
  const int level = at(5), score = at(9), copy = at(13);
  return (copy == 1 || copy == 2) && level >= 0 && score == copy * 1000000 + level;
}

// What a third program reading the file at this moment finds.
std::string ReadNow(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<no file>";
  std::string bytes;
  char buffer[64];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
  close(fd);
  return bytes;
}

// A copy of the game saving the player again and again until the time is up
// or it is killed.
pid_t StartCopy(int copy, Counts* counts, Clock::duration forHowLong) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) dup2(quiet, 2);  // failures are counted, not printed
  const auto end = Clock::now() + forHowLong;
  for (int n = 1; Clock::now() < end; ++n) {
    const bool saved = ReplaceFile(SaveFolder + "Bob.NJA", [&](TStream& s) { s.WriteBytes(Save(copy, n)); });
    (saved ? counts->saves : counts->failures)[copy - 1]++;
  }
  _exit(0);
}

class TwoCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveFolder = folder.Path() + "/";
    folder.Write("Bob.NJA", Save(1, 0));
    counts = SharedCounts();
    ASSERT_TRUE(counts);
  }
  void TearDown() override {
    if (counts) munmap(counts, sizeof(Counts));
    SaveFolder.clear();
  }
  long Total(const std::atomic<long>* each) const { return each[0] + each[1]; }
  // Reads once; a read that is not a whole save is counted and shown once.
  void Check(long& reads, long& bad) {
    const std::string bytes = ReadNow(folder / "Bob.NJA");
    ++reads;
    if (!IsWhole(bytes) && bad++ == 0) ADD_FAILURE() << "read " << bytes.size() << " bytes: not a whole save";
  }

  TempFolder folder;
  Counts* counts = nullptr;
};

TEST_F(TwoCopiesTest, AReaderNeverSeesAPartialOrEmptyPlayerFile) {
  const auto loop = LoopTime();
  pid_t copies[kCopies];
  for (int c = 0; c < kCopies; ++c) copies[c] = StartCopy(c + 1, counts, loop);
  long reads = 0, bad = 0;
  int running = kCopies;
  while (running > 0) {
    Check(reads, bad);
    for (pid_t& pid : copies) {
      int status = 0;
      if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        pid = 0;
        --running;
      }
    }
  }
  Check(reads, bad);
  std::cout << "two copies, " << loop.count() << " ms: " << Total(counts->saves) << " saves, "
            << Total(counts->failures) << " failed, " << reads << " reads, " << bad << " bad\n";
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(Total(counts->failures), 0) << "no copy's save fails for the other's";
  EXPECT_GT(counts->saves[0], 0);
  EXPECT_GT(counts->saves[1], 0);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Bob.NJA"}) << "no temporary file is left";
}

TEST_F(TwoCopiesTest, KilledAtRandomMomentsTheFileStaysWhole) {
  const auto loop = LoopTime();
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> micros(0, 10000);
  long trials = 0, reads = 0, bad = 0, badAfterKill = 0;
  for (const auto end = Clock::now() + loop; Clock::now() < end; ++trials) {
    pid_t copies[kCopies];
    const long savedBefore = Total(counts->saves);
    for (int c = 0; c < kCopies; ++c) copies[c] = StartCopy(c + 1, counts, std::chrono::seconds(60));
    // Once they are saving, however loaded the machine.
    for (const auto late = Clock::now() + std::chrono::seconds(1);
         Total(counts->saves) == savedBefore && Clock::now() < late;)
      Check(reads, bad);
    for (pid_t pid : copies) {
      // Read meanwhile, then kill each copy at a moment of its own.
      for (const auto kill = Clock::now() + std::chrono::microseconds(micros(random)); Clock::now() < kill;)
        Check(reads, bad);
      ::kill(pid, SIGKILL);
    }
    for (pid_t pid : copies) waitpid(pid, nullptr, 0);
    if (!IsWhole(ReadNow(folder / "Bob.NJA"))) ++badAfterKill;
  }
  std::cout << "killed copies, " << loop.count() << " ms, seed " << seed << ": " << trials << " trials, "
            << trials * kCopies << " kills, " << Total(counts->saves) << " saves, " << reads << " reads, " << bad
            << " bad reads, " << badAfterKill << " bad files after the kills\n";
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(badAfterKill, 0) << "seed " << seed;
  EXPECT_GT(Total(counts->saves), 0);
}

}  // namespace
