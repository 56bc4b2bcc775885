/*
 * Serializes an obstacle template's outline and triangles into memory buffers, then saves them and
 * the drawn picture under one shared base path. The order of the writes is the file layout, with
 * each count ahead of its items, so a change here has to be matched by whatever reads the files.
 */
#include "template_writer.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "binary_out.h"
#include "template_picture.h"

namespace {

// Obstacles\Ledge with ".OBS" becomes <contentDir>/Obstacles/Ledge.OBS.
std::string StagedPath(const std::string& contentDir, const std::string& name,
                       const char* extension) {
  std::string path = name;
  for (char& c : path)
    if (c == '\\') c = '/';
  return contentDir + "/" + path + extension;
}

// Outline points are stored relative to the picture centre.
void WriteOutline(BinaryOut& out, const ObstacleTemplate& t) {
  out.Int(0);
  out.Int(static_cast<int32_t>(t.outline.size()));
  for (const Point2& p : t.outline) {
    out.Float(p.x);
    out.Float(p.y);
  }
  out.Float(t.elasticity);
  out.Float(t.friction);
  out.Int(t.mobility);
  out.Int(t.obType);
  out.Float(0);  // Vx
  out.Float(0);  // Vy
  out.Int(t.fore);
  out.Int(t.subType);
  out.Int(t.handleX);
  out.Int(t.handleY);
  out.Float(t.mass);
  out.Int(static_cast<int32_t>(t.circles.size()));
  for (const TemplateCircle& c : t.circles) {
    out.Int(c.xoff);
    out.Int(c.yoff);
    out.Float(c.radius);
  }
}

// A fan over the convex outline; each vertex is stored y first.
void WriteTriangles(BinaryOut& out, const ObstacleTemplate& t) {
  // n corners give n - 2 triangles, so a box gives two: 0, 1, 2 and 0, 2, 3. A template without an
  // outline writes a count of 0.
  int count = t.outline.size() >= 3 ? static_cast<int>(t.outline.size()) - 2 : 0;
  out.Int(count);
  for (int i = 0; i < count; ++i) {
    for (const Point2& v : {t.outline[0], t.outline[i + 1], t.outline[i + 2]}) {
      out.Float(v.y);
      out.Float(v.x);
    }
  }
}

}  // namespace

bool WriteTemplate(const std::string& contentDir, const ObstacleTemplate& t) {
  std::string obs = StagedPath(contentDir, t.name, ".OBS");
  // All three files share this folder, so creating it once is enough.
  std::filesystem::create_directories(std::filesystem::path(obs).parent_path());
  BinaryOut outline;
  WriteOutline(outline, t);
  BinaryOut triangles;
  WriteTriangles(triangles, t);
  // Stops at the first failure; files saved before it remain.
  if (!outline.Save(obs) || !triangles.Save(StagedPath(contentDir, t.name, ".TRI")) ||
      !DrawTemplatePicture(t, StagedPath(contentDir, t.name, ".PNG"))) {
    std::fprintf(stderr, "levelgen: cannot write template %s\n", t.name.c_str());
    return false;
  }
  return true;
}
