/*
 * Turns a level's text into its binary file in three stages: parse every line into one Level in
 * memory, check the finished Level against the world limits, then write it out. ParseLine picks
 * the handler by the first word, and obstacles and joints both gather their key=value words
 * through ReadSettings. Failures travel up as false plus a message, to which CompileLevel adds the
 * path and line; unreadable numbers arrive there as exceptions. The limit check has to wait for
 * the last line, because a switch further down can decide whether an earlier obstacle may run.
 */
#include "level_source.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "binary_out.h"
#include "game/world/world_limits.h"
#include "template_kinds.h"

namespace {

// ParseObstacle sets from before it reads any setting, and the limit checks follow it without a
// null test. They run only once every line has parsed, so each placement has its template by then.
struct Placement {
  std::string name;
  int x = 0, y = 0, rot = 0;
  float scale = 1.0f;
  int flipX = 0, flipY = 0, z = 1, fore = 0, mobility = 0;
  float mass = 10, friction = 0.8f, elasticity = 0.1f;
  int rotND = 0;
  float rotSP = 0, speed = 0;
  int targetX = 0, targetY = 0, id = 0;
  std::string trigger;
  const ObstacleTemplate* from = nullptr;
  int line = 0;  // in the source, for errors
};

// Write puts the eleven values out in array order, so an index here is also a position in the
// file.
struct Joint {
  int values[11] = {};  // OB1 OB2 JPX1 JPY1 JPX2 JPY2 AnchorX AnchorY MinDis MaxDis JointType
};

// The numbers here stand when the source has no "ninjas" or "powers" line.
struct Level {
  std::string title, background, music;
  int ninjas = 10, needed = 5, seconds = 120;
  int powers[5] = {};
  std::vector<Placement> obstacles;
  std::vector<Joint> joints;
};

// Matches the full archive name exactly, case included: "Ledge" finds "Obstacles\Ledge". The
// pointer aims into the static template list, so placements may keep it; an unknown name gives
// null.
const ObstacleTemplate* FindTemplate(const std::string& shortName) {
  for (const ObstacleTemplate& t : SampleTemplates())
    if (t.name == "Obstacles\\" + shortName) return &t;
  return nullptr;
}

// "840,900" gives a = 840 and b = 900, while "840" or "840;900" fails. No blank may follow the
// comma in a source line, as ReadSettings splits at blanks and would take "900" for a word without
// "=".
bool ParsePair(const std::string& text, int& a, int& b) {
  char comma = 0;
  std::istringstream in(text);
  return static_cast<bool>(in >> a >> comma >> b) && comma == ',';
}

// key=value words after the first two words of a line.
bool ReadSettings(std::istringstream& in, std::map<std::string, std::string>& out,
                  std::string& error) {
  std::string word;
  while (in >> word) {
    size_t eq = word.find('=');
    if (eq == std::string::npos) {
      error = "expected key=value, found \"" + word + "\"";
      return false;
    }
    // Splits at the first "=", and a repeated key keeps its last value. "id=" stores an empty
    // text, which std::stoi later rejects by throwing.
    out[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return true;
}

bool ParseObstacle(std::istringstream& in, Placement& p, std::string& error) {
  std::string shortName;
  if (!(in >> shortName)) {
    error = "obstacle without a template name";
    return false;
  }
  const ObstacleTemplate* t = FindTemplate(shortName);
  if (!t) {
    error = "unknown template " + shortName;
    return false;
  }
  // The template's values go in before the settings are read, so a setting on the line overrides
  // them and a missing one leaves the default.
  p.name = t->name;
  p.from = t;
  p.mass = t->mass;
  p.friction = t->friction;
  p.elasticity = t->elasticity;
  p.mobility = t->mobility;
  p.fore = t->fore;
  std::map<std::string, std::string> kv;
  if (!ReadSettings(in, kv, error)) return false;
  // The map hands the keys over in alphabetical order, not in line order. That changes nothing,
  // since each key writes fields of its own.
  for (auto& [key, value] : kv) {
    bool ok = true;
    if (key == "x") p.x = std::stoi(value);
    else if (key == "y") p.y = std::stoi(value);
    else if (key == "rot") p.rot = std::stoi(value);
    else if (key == "scale") p.scale = std::stof(value);
    else if (key == "flipx") p.flipX = std::stoi(value);
    else if (key == "flipy") p.flipY = std::stoi(value);
    else if (key == "z") p.z = std::stoi(value);
    else if (key == "fore") p.fore = std::stoi(value);
    else if (key == "mobility") p.mobility = std::stoi(value);
    else if (key == "mass") p.mass = std::stof(value);
    else if (key == "friction") p.friction = std::stof(value);
    else if (key == "elasticity") p.elasticity = std::stof(value);
    else if (key == "rotnd") p.rotND = std::stoi(value);
    else if (key == "rotsp") p.rotSP = std::stof(value);
    else if (key == "speed") p.speed = std::stof(value);
    else if (key == "target") ok = ParsePair(value, p.targetX, p.targetY);
    else if (key == "id") p.id = std::stoi(value);
    else if (key == "trigger") p.trigger = value;
    else ok = false;
    if (!ok) {
      error = "bad obstacle setting " + key + "=" + value;
      return false;
    }
  }
  return true;
}

bool ParseJoint(std::istringstream& in, Joint& j, std::string& error) {
  static const std::map<std::string, int> kinds = {
      {"pivot", 0}, {"pin", 1}, {"slide", 2}, {"groove", 3}};
  std::string kind;
  in >> kind;
  // With no word left on the line kind stays empty, which is not in the table either and ends as
  // an unknown kind.
  auto found = kinds.find(kind);
  if (found == kinds.end()) {
    error = "unknown joint kind " + kind;
    return false;
  }
  int* v = j.values;
  // The kind goes into the last slot; the settings below fill slots 0 to 9, and those not named
  // stay 0.
  v[10] = found->second;
  std::map<std::string, std::string> kv;
  if (!ReadSettings(in, kv, error)) return false;
  for (auto& [key, value] : kv) {
    bool ok = true;
    if (key == "ob1") v[0] = std::stoi(value);
    else if (key == "ob2") v[1] = std::stoi(value);
    else if (key == "p1") ok = ParsePair(value, v[2], v[3]);
    else if (key == "p2") ok = ParsePair(value, v[4], v[5]);
    else if (key == "anchor") ok = ParsePair(value, v[6], v[7]);
    else if (key == "min") v[8] = std::stoi(value);
    else if (key == "max") v[9] = std::stoi(value);
    else ok = false;
    if (!ok) {
      error = "bad joint setting " + key + "=" + value;
      return false;
    }
  }
  return true;
}

// The game leaves out what passes its world limits; here that is an error.
namespace limits = world_limits;

bool InField(int x, int y) { return limits::InFieldX(x) && limits::InFieldY(y); }

// Counts a convex outline of n points as n - 2 triangles, plus one shape per circle: Ledge with
// four corners makes 2, Boulder 1, and Entrance, which has neither, 0.
int ShapesOf(const ObstacleTemplate& t) {
  int triangles = t.outline.size() >= 3 ? static_cast<int>(t.outline.size()) - 2 : 0;
  int circles = static_cast<int>(t.circles.size());
  return t.outline.empty() && t.circles.empty() ? 0 : triangles + circles;
}

// Whether every point of the template lies within reach once scaled.
bool WithinReach(const ObstacleTemplate& t, float scale) {
  // Outline points are stored from the picture centre, so the handle is taken off to measure from
  // the reference point. Tower's outline runs from -140 to 140 in y with a handle of 140, which
  // gives -280 to 0, and twice that at scale 2.
  for (const Point2& v : t.outline)
    if (!limits::InReach((v.x - t.handleX) * scale) || !limits::InReach((v.y - t.handleY) * scale))
      return false;
  // Circles are already relative to the reference point, so only their four extremes are tested:
  // Boulder's radius of 36 reaches -72 and 72 at scale 2.
  for (const TemplateCircle& c : t.circles)
    for (float d : {c.xoff - c.radius, c.xoff + c.radius, c.yoff - c.radius, c.yoff + c.radius})
      if (!limits::InReach(d * scale)) return false;
  return true;
}

bool IsTrigger(const ObstacleTemplate& t) { return t.obType == 7; }

// The values that reach the space, as the game checks them (world_limits.h).
std::string LimitFault(const Placement& p, int levelShapes, bool mayRun) {
  const ObstacleTemplate& t = *p.from;
  // The template is tested at its own size first, so that a template too large in itself is not
  // reported as a fault of the placement's scale.
  if (ShapesOf(t) > limits::MaxTemplateShapes || !WithinReach(t, 1))
    return "the template " + t.name + " is past the world's limits";
  if (!InField(p.x, p.y)) return "position outside the field";
  // Written as "not inside the range" so that NaN, which std::stof accepts as "nan", fails too; a
  // test for being outside would let it pass. The mass, speed and rotsp checks keep the same form.
  if (!(p.scale >= limits::MinScale && p.scale <= limits::MaxScale)) return "scale out of range";
  if (limits::MassReachesSpace(p.mobility) && !(p.mass >= limits::MinMass && p.mass <= limits::MaxMass))
    return "mass out of range";
  if (mayRun && !(p.speed >= 0 && p.speed <= limits::MaxSpeed)) return "speed out of range";
  if (limits::SpinReachesSpace(p.mobility) && p.rotSP != limits::TurnToTarget &&
      !(p.rotSP >= -limits::MaxAngularSpeed && p.rotSP <= limits::MaxAngularSpeed))
    return "rotsp out of range";
  if (limits::TurnReachesSpace(p.mobility, p.rotSP) &&
      (p.rotND < -limits::MaxTargetDegrees || p.rotND > limits::MaxTargetDegrees))
    return "rotnd out of range";
  // The target matters only if the obstacle can run or pivots there; otherwise its value is not
  // judged.
  if ((mayRun || limits::PivotsAtTarget(p.mobility, !p.trigger.empty(), p.targetX, p.targetY)) &&
      !InField(p.targetX, p.targetY))
    return "target outside the field";
  // Without shapes there is nothing to reach too far or to count, so pictures without a body stop
  // here.
  if (ShapesOf(t) == 0) return "";
  if (!WithinReach(t, p.scale)) return "the template reaches too far at this scale";
  // levelShapes must be the count so far of the same group, moving or static, as the limit chosen
  // here.
  int most = p.mobility != 0 ? limits::MaxMovingShapes : limits::MaxStaticShapes;
  if (levelShapes + ShapesOf(t) > most)
    return p.mobility != 0 ? "more moving shapes than a level may have"
                           : "more static shapes than a level may have";
  return "";
}

// Checked once the whole level is read: its triggers tell which obstacles
// can run.
std::string LevelLimitFault(const Level& level) {
  // Two passes: the switches' triggers are collected first, so an obstacle listed above its switch
  // is still checked as one that can run.
  std::vector<std::string> triggers;
  for (const Placement& p : level.obstacles)
    if (IsTrigger(*p.from)) triggers.push_back(p.trigger);
  int moving = 0, fixed = 0;
  for (const Placement& p : level.obstacles) {
    bool mayRun = !IsTrigger(*p.from) &&
                  std::find(triggers.begin(), triggers.end(), p.trigger) != triggers.end();
    // The counter holds the shapes before this placement; after ten Ledges the eleventh is checked
    // with fixed = 20 and then raises it to 22.
    std::string fault = LimitFault(p, p.mobility != 0 ? moving : fixed, mayRun);
    if (!fault.empty()) return std::to_string(p.line) + ": " + fault;
    (p.mobility != 0 ? moving : fixed) += ShapesOf(*p.from);
  }
  for (const Joint& j : level.joints) {
    // A joint keeps no source line, so its message names the first object instead.
    const int* v = j.values;
    int type = v[10];
    if ((limits::JointUsesPoints(type) && (!InField(v[2], v[3]) || !InField(v[4], v[5]))) ||
        (limits::JointUsesAnchor(type) && !InField(v[6], v[7])))
      return "joint of " + std::to_string(v[0]) + ": joint point outside the field";
  }
  return "";
}

// The rest of the line after the keyword, trimmed.
std::string RestOfLine(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  size_t a = rest.find_first_not_of(" \t");
  size_t b = rest.find_last_not_of(" \t\r");
  // Trimming "\r" at the end keeps Windows line ends out of names. If only "\r" is left, a is 0
  // and b is npos, so the length wraps to 0 and the result is empty.
  return a == std::string::npos ? "" : rest.substr(a, b - a + 1);
}

bool ParseLine(const std::string& line, int number, Level& level, std::string& error) {
  std::istringstream in(line);
  std::string keyword;
  // keyword[0] is read only after a successful extraction, so it is there. Blank lines and
  // comments count as parsed.
  if (!(in >> keyword) || keyword[0] == '#') return true;
  if (keyword == "title") level.title = RestOfLine(in);
  else if (keyword == "background") level.background = RestOfLine(in);
  else if (keyword == "music") level.music = RestOfLine(in);
  else if (keyword == "ninjas") {
    std::string needed, seconds;
    if (!(in >> level.ninjas >> needed >> level.needed >> seconds >> level.seconds) ||
        needed != "needed" || seconds != "seconds") {
      error = "expected: ninjas N needed N seconds N";
      return false;
    }
  } else if (keyword == "powers") {
    for (int& p : level.powers)
      if (!(in >> p)) {
        error = "expected five power stocks";
        return false;
      }
  } else if (keyword == "obstacle") {
    // The placement is parsed in place at the end of the vector. A failed one stays behind half
    // filled, but CompileLevel gives up the whole level then.
    level.obstacles.emplace_back();
    level.obstacles.back().line = number;
    return ParseObstacle(in, level.obstacles.back(), error);
  } else if (keyword == "joint") {
    level.joints.emplace_back();
    return ParseJoint(in, level.joints.back(), error);
  } else {
    error = "unknown keyword " + keyword;
    return false;
  }
  return true;
}

// Fields carry no names in the output, so their order is the format, and each list is preceded by
// its count. A change here must be matched by whatever reads the file.
void Write(BinaryOut& out, const Level& level) {
  out.Int(1);
  out.Int(level.ninjas);
  out.Int(level.needed);
  out.Int(level.seconds);
  out.Int(static_cast<int32_t>(level.obstacles.size()));
  for (const Placement& p : level.obstacles) {
    out.Line(p.name);
    for (int v : {p.x, p.y, p.rot}) out.Int(v);
    out.Float(p.scale);
    for (int v : {p.flipX, p.flipY, p.z, p.fore, p.mobility}) out.Int(v);
    out.Float(p.mass);
    out.Float(p.friction);
    out.Float(p.elasticity);
    out.Int(p.rotND);
    out.Float(p.rotSP);
    out.Float(p.speed);
    out.Int(p.targetX);
    out.Int(p.targetY);
    out.Int(p.id);
    out.Line(p.trigger);
  }
  out.Line(level.background);
  out.Line(level.music);
  out.Line(level.title);
  for (int p : level.powers) out.Int(p);
  out.Int(static_cast<int32_t>(level.joints.size()));
  for (const Joint& j : level.joints)
    for (int v : j.values) out.Int(v);
}

}  // namespace

bool CompileLevel(const std::string& sourcePath, const std::string& levPath, std::string& error) {
  std::ifstream source(sourcePath);
  if (!source) {
    error = "cannot read " + sourcePath;
    return false;
  }
  Level level;
  std::string line;
  // Every line counts, blank ones and comments included, so the numbers agree with a text editor.
  for (int number = 1; std::getline(source, line); ++number) {
    try {
      if (!ParseLine(line, number, level, error)) {
        error = sourcePath + ":" + std::to_string(number) + ": " + error;
        return false;
      }
    } catch (const std::exception&) {
      error = sourcePath + ":" + std::to_string(number) + ": bad number";
      return false;
    }
  }
  // An empty text means no fault, so a successful compile leaves error empty. An obstacle's fault
  // already starts with its line number, and only the path is added below.
  error = LevelLimitFault(level);
  if (!error.empty()) {
    error = sourcePath + ":" + error;
    return false;
  }
  // The output is opened after all checks, so a faulty source leaves an existing level file as it
  // was.
  BinaryOut out;
  Write(out, level);
  if (!out.Save(levPath)) {
    error = "cannot write " + levPath;
    return false;
  }
  return true;
}
