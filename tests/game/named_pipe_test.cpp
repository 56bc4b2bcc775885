// A named pipe where the game expects a file must never hold it inside
// open(): each case runs in a child that is killed when it does not end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "archive/pak.h"
#include "archive/pak_globals.h"
#include "archive/pak_keys.h"
#include "game/globals.h"
#include "game/players/last_player.h"
#include "game/players/score_entry.h"
#include "game/players/score_table.h"
#include "game/startup.h"
#include "game/startup_player.h"
#include "support/child_run.h"
#include "support/player_file_bytes.h"
#include "support/temp_folder.h"

namespace {

struct PipeCase {
  const char* name;
  const char* pipe;  // inside the save folder, or the game's folder for the archive and the test hook
  std::function<bool(const TempFolder&)> run;  // true when the game went on as it should
  const char* said;  // standard error
};

void PrintTo(const PipeCase& c, std::ostream* os) { *os << c.pipe; }

const PipeCase kCases[] = {
    {"TheCurrentPlayersFile", "Bob.NJA",
     [](const TempFolder& folder) {
       folder.Write("Last.ini", "Bob\r\n");
       LoadCurrentPlayer();
       return CurrentPlayerName == "Bob" && CurrentEntry && CurrentEntry->Score == 0;
     },
     "Problem: Error reading from stream (Bob.NJA)\n"},
    {"AnotherPlayersFileInTheTable", "Ann.NJA",
     [](const TempFolder& folder) {
       folder.Write("Me.NJA", PlayerFile("Me", 1, 10, 0));
       CurrentPlayerName = "Me";
       LoadScoreTable();
       return ScoreTable.Count() == 1 && ScoreTable.First()->PlayerName == "Me";
     },
     ""},
    {"LastIni", "Last.ini",
     [](const TempFolder& folder) {
       folder.Write("Bob.NJA", PlayerFile("Bob", 1, 10, 0));
       LoadLastPlayer();
       return CurrentPlayerName == "The Ninja with no Name!";
     },
     ""},
    {"DataPak", "Data.pak",
     [](const TempFolder& folder) {
       PakArchive = std::make_shared<TPakGlobal>();
       try {
         OpenPak(folder / "Data.pak", PakDataKey, PakPositionKey);
       } catch (const TStreamReadException&) {
         return true;  // told as a damaged archive
       }
       return false;
     },
     ""},
    {"LevTest", "LEV.TEST",
     [](const TempFolder& folder) {
       InFolder here(folder.Path());
       return RunTestLevel() == 0;  // no test hook: the title comes next
     },
     ""},
};

class NamedPipeTest : public ::testing::TestWithParam<PipeCase> {};

TEST_P(NamedPipeTest, NeverHoldsTheGame) {
  const PipeCase& c = GetParam();
  TempFolder folder;
  ASSERT_EQ(mkfifo((folder / c.pipe).c_str(), 0600), 0);
  const ChildRun run = RunInChild(
      [&] {
        SaveFolder = folder.Path() + "/";
        CurrentPlayerName = "The Ninja with no Name!";
        return c.run(folder) ? 0 : 1;
      },
      std::chrono::seconds(20));
  EXPECT_FALSE(run.timedOut) << "held inside open()";
  EXPECT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText, c.said);
  EXPECT_TRUE(std::filesystem::is_fifo(folder / c.pipe)) << "the pipe is left as it is";
}

INSTANTIATE_TEST_SUITE_P(AtEachPath, NamedPipeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
