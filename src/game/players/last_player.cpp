/*
 * Keeps the last player's name between runs. Loading changes CurrentPlayerName only when every
 * check passes; otherwise the name stays as it was.
 */
#include "game/players/last_player.h"

#include "game/globals.h"
#include "game/players/player_name.h"
#include "game/players/replace_file.h"
#include "game/players/save_folder.h"
#include "platform/files.h"
#include "platform/stream.h"

int LoadLastPlayer() {
  if (!HasSaveFolder()) return 0;
  const std::string path = SaveFolder + "Last.ini";
  if (GetFileKind(path) != 1) return 0;
  Ref<TStream> stream = OpenPlainFileForReading(path, kLargestPlayerFile);
  if (!stream) return 0;
  std::string name;
  const bool read = ReadPlayerNameLine(*stream, name, false);
  stream->Close();
  // The name becomes part of a path, so it is checked before the file test uses it.
  if (read && IsSafePlayerName(name) && GetFileKind(SaveFolder + name + ".NJA") == 1) CurrentPlayerName = name;
  return 0;
}

int SaveLastPlayer() {
  if (!HasSaveFolder()) return 0;
  ReplaceFile(SaveFolder + "Last.ini",
              [](TStream& stream) { stream.WriteLine(CurrentPlayerName); });
  return 0;
}
