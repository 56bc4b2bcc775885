// Loading one obstacle template from the archive.
#include <cstdio>

#include "game/effects/frame_pacing.h"
#include "game/globals.h"
#include "game/startup_shared.h"
#include "game/world/obstacle.h"
#include "game/world/obstacle_template.h"

namespace {

// A missing entry and a damaged one both give false, each with its own message. The stream is
// closed before the result is looked at, so a failed read closes it too.
bool ReadEntry(const std::string& path, TObstacle& o,
               bool (*reader)(TStream&, TObstacle&, std::string&)) {
  Ref<TStream> stream = OpenFileForReading(path);
  if (!stream) {
    std::fprintf(stderr, "Obstacle file missing: %s\n", path.c_str());
    return false;
  }
  std::string error;
  bool ok = reader(*stream, o, error);
  stream->Close();
  if (!ok) std::fprintf(stderr, "Obstacle file %s is damaged: %s\n", path.c_str(), error.c_str());
  return ok;
}

}  // namespace

// The order is fixed: the outline supplies the handle that the picture needs, and the handle and
// circles that the triangle reader needs. If any step fails, the half-filled obstacle is dropped
// and null returned.
Ref<TObstacle> TObstacle::LoadObstacle(const std::string& name) {
  Ref<TObstacle> o = Create(name, 0, 0);
  if (!ReadEntry("pak::" + name + ".OBS", *o, ReadObstacleOutline)) return nullptr;

  o->IMG = LoadScaledImage("pak::" + name + ".PNG", 2);
  if (!o->IMG) {
    std::fprintf(stderr, "Obstacle picture missing: %s.PNG\n", name.c_str());
    return nullptr;
  }
  // The picture may have been shrunk; the handle offset shrinks with it.
  float a = ClampFloat(static_cast<float>(ImageScale), 0.001f, 1.0f);
  // The handle is measured from the picture's centre: width 200, HandleX 30 and a scale of 0.5
  // give 100 + 15 = 115.
  SetImageHandle(o->IMG, o->IMG->width / 2.0f + a * o->HandleX,
                 o->IMG->height / 2.0f + a * o->HandleY);

  ApplyCloudDrift(*o);
  o->MoveSpeed = 15;

  if (!ReadEntry("pak::" + name + ".TRI", *o, ReadObstacleTriangles)) return nullptr;
  return o;
}
