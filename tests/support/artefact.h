#pragma once
// Pictures for people to look at, saved as <name>.png in the build's artefact
// folder; never checked in.
#include <filesystem>
#include <string>

#include "platform/pixmap.h"

inline bool SaveArtefact(const Ref<TPixmap>& frame, const std::string& name) {
  if (!frame) return false;
  std::filesystem::create_directories(KAGEROU_ARTEFACT_DIR);
  return SavePixmapPNG(frame, std::string(KAGEROU_ARTEFACT_DIR) + "/" + name + ".png");
}
