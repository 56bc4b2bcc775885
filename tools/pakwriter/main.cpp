// pakwriter <folder> <output>: packs a content folder into the game's archive.
#include <cstdio>
#include <exception>

#include "archive/pak_keys.h"
#include "pak_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pakwriter <folder> <output>\n");
    return 2;
  }
  try {
    WritePakFolder(argv[1], argv[2], PakDataKey, PakPositionKey);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pakwriter: %s\n", e.what());
    return 1;
  }
  return 0;
}
