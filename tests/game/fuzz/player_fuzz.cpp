// Player files and Last.ini, through start-up and the score table. The first
// byte chooses which file the rest is; the other one is intact.
#include "game/globals.h"
#include "game/players/score_entry.h"
#include "game/players/score_table.h"
#include "game/startup_player.h"
#include "support/fuzz_target.h"

namespace {

// A complete player file of "Ninja": the name line, level, score, shurikens.
std::string IntactPlayerFile() {
  std::string bytes = "Ninja\r\n";
  for (int value : {3, 1200, 4})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SaveFolder = FuzzFolder() + "/";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(FuzzFolder(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
  if (data[0] & 1) {
    WriteFuzzFile("Last.ini", data + 1, size - 1);
    WriteFuzzFile("Ninja.NJA", IntactPlayerFile());
  } else {
    WriteFuzzFile("Last.ini", "Ninja\r\n");
    WriteFuzzFile("Ninja.NJA", data + 1, size - 1);
  }
  CurrentPlayerName = "";
  CurrentEntry.reset();
  ScoreTable.Clear();
  LoadCurrentPlayer();
  LoadScoreTable();
  return 0;
}
