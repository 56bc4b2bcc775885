#pragma once
// Loose files in a scratch folder that becomes the working directory, so
// "pak::" paths the archive lacks are read from them.
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bytes.h"
#include "physics/vect.h"
#include "support/temp_folder.h"

class LooseFolder {
 public:
  // path uses "/" folders, relative to the scratch folder.
  void Write(const std::string& path, const std::string& data) const { folder_.Write(path, data); }
  std::string operator/(const std::string& path) const { return folder_ / path; }
  // A template "Fix\<name>" with the given outline and triangle files.
  void Template(const std::string& name, const std::string& obs, const std::string& tri) const {
    Write("Fix/" + name + ".OBS", obs);
    Write("Fix/" + name + ".TRI", tri);
    std::ifstream png(std::string(KAGEROU_BINARY_DIR) + "/content/Obstacles/Slab.PNG",
                      std::ios::binary);
    Write("Fix/" + name + ".PNG", std::string(std::istreambuf_iterator<char>(png), {}));
  }

 private:
  TempFolder folder_;
  InFolder inside_{folder_.Path()};
};

struct TemplateFields {
  std::vector<CPVect> outline;
  std::vector<std::array<CPVect, 3>> triangles;
  std::vector<std::array<float, 3>> circles;  // xoff, yoff, radius
  int obType = 0, subType = 0;
  int handleX = 0, handleY = 0;
};

inline std::string ObsBytes(const TemplateFields& t) {
  Bytes b;
  b.Int(0).Int(static_cast<int>(t.outline.size()));
  for (const CPVect& p : t.outline) b.Float(p.x).Float(p.y);
  b.Float(0.1f).Float(0.8f).Int(0).Int(t.obType).Float(0).Float(0).Int(0).Int(t.subType);
  b.Int(t.handleX).Int(t.handleY).Float(10).Int(static_cast<int>(t.circles.size()));
  for (auto& c : t.circles) b.Int(static_cast<int>(c[0])).Int(static_cast<int>(c[1])).Float(c[2]);
  return b.str();
}

inline std::string TriBytes(const TemplateFields& t) {
  Bytes b;
  b.Int(static_cast<int>(t.triangles.size()));
  for (auto& tri : t.triangles)
    for (const CPVect& v : tri) b.Float(v.y).Float(v.x);
  return b.str();
}
