// levelgen <content dir> <level sources dir>: writes every obstacle template
// under Obstacles/ and compiles levels/LVnnn.txt into Levels/LVnnn.LEV.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "level_source.h"
#include "template_kinds.h"
#include "template_writer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: levelgen <content dir> <level sources dir>\n");
    return 2;
  }
  std::string content = argv[1];
  // WriteTemplate prints its own message, so a failure here only ends the run; files written
  // before it stay on disk.
  for (const ObstacleTemplate& t : SampleTemplates())
    if (!WriteTemplate(content, t)) return 1;

  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(argv[2]))
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  // Directory iteration has no specified order. Sorting fixes the compile order, and with it which
  // bad level is reported first.
  std::sort(sources.begin(), sources.end());
  fs::create_directories(content + "/Levels");
  for (const fs::path& source : sources) {
    // stem() drops the folder and the extension, so LV001.txt becomes Levels/LV001.LEV.
    std::string lev = content + "/Levels/" + source.stem().string() + ".LEV";
    std::string error;
    if (!CompileLevel(source.string(), lev, error)) {
      std::fprintf(stderr, "levelgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
