/*
 * Turns the text of a recorded solution into a list of steps. ReadSolutionFile loads the whole
 * file and hands its text to ReadSolution, which drops blank and comment lines, has ReadStep parse
 * each other line and then checks the frame order itself. The first bad line ends the reading: the
 * list is emptied and the error names the line, so a caller never replays half a solution.
 */
#include "solution_file.h"

#include <fstream>
#include <sstream>

#include "platform/input.h"

namespace {

constexpr float kFieldWidth = 1680, kFieldHeight = 1050;

// The index is the value stored in SolutionStep::Power, so the order of the names must stay as the
// header gives it: "waterrun" is 2. -1 means unknown.
int PowerNamed(const std::string& name) {
  static const char* const kNames[] = {"flip", "dash", "waterrun", "vanish", "tower"};
  for (int i = 0; i < 5; ++i)
    if (name == kNames[i]) return i;
  return -1;
}

// 0 stands for an unknown name, so a key added here needs a nonzero code.
int KeyNamed(const std::string& name) {
  if (name == "space") return KEY_SPACE;
  if (name == "escape") return KEY_ESCAPE;
  if (name == "p") return KEY_P;
  return 0;
}

// The left and top edges belong to the field, the right and bottom ones do not: x = 0 and x =
// 1679.5 pass, x = 1680 fails.
bool ReadPoint(std::istringstream& in, SolutionStep& step) {
  if (!(in >> step.X >> step.Y)) return false;
  return step.X >= 0 && step.X < kFieldWidth && step.Y >= 0 && step.Y < kFieldHeight;
}

// One step line; false with the reason.
bool ReadStep(const std::string& line, SolutionStep& step, std::string& why) {
  std::istringstream in(line);
  std::string action, word;
  // The comma operator sets the reason and then returns false; the other refusals below work the
  // same way.
  if (!(in >> step.Frame) || step.Frame < 0) return why = "no frame number", false;
  if (!(in >> action)) return why = "no action", false;
  // Stays true for actions that take no point, so one check after the branches serves all those
  // that do.
  bool ok = true;
  if (action == "click") {
    step.Action = SolutionStep::Click;
    ok = ReadPoint(in, step);
  } else if (action == "place") {
    step.Action = SolutionStep::Place;
    if (!(in >> word) || (step.Power = PowerNamed(word)) < 0) return why = "unknown power", false;
    ok = ReadPoint(in, step);
  } else if (action == "hold") {
    step.Action = SolutionStep::Hold;
    if (!(in >> word) || (word != "left" && word != "right")) return why = "hold needs left or right", false;
    step.Button = word == "left" ? 1 : 2;
    ok = ReadPoint(in, step);
  } else if (action == "release") {
    step.Action = SolutionStep::Release;
  } else if (action == "move") {
    step.Action = SolutionStep::Move;
    ok = ReadPoint(in, step);
  } else if (action == "key") {
    step.Action = SolutionStep::Key;
    if (!(in >> word) || (step.KeyCode = KeyNamed(word)) == 0) return why = "unknown key", false;
  } else {
    return why = "unknown action '" + action + "'", false;
  }
  // Has to come before the check for extra text: after a failed read the stream gives no more
  // words, and the line would pass as complete.
  if (!ok) return why = "needs a point inside the field", false;
  // Anything left over is refused, including a '#' comment after a step; comments need a line of
  // their own.
  if (in >> word) return why = "extra text '" + word + "'", false;
  return true;
}

}  // namespace

bool ReadSolution(const std::string& text, std::vector<SolutionStep>& steps, std::string& error) {
  steps.clear();
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Skipped lines count too, so the number in an error matches the one an editor shows.
    ++number;
    // The file is read in binary mode, so a Windows line ending leaves its '\r' here. Without this
    // an empty line of such a file would not be skipped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    SolutionStep step;
    std::string why;
    // Steps on the same frame are allowed; only going back is refused. The comparison runs only
    // after a good parse, so it never replaces ReadStep's reason.
    if (ReadStep(line, step, why) && !steps.empty() && step.Frame < steps.back().Frame)
      why = "steps out of frame order";
    if (!why.empty()) {
      error = "line " + std::to_string(number) + ": " + why;
      steps.clear();
      return false;
    }
    steps.push_back(step);
  }
  return true;
}

bool ReadSolutionFile(const std::string& path, std::vector<SolutionStep>& steps, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return error = "cannot read " + path, false;
  std::ostringstream text;
  // An empty file puts nothing into text, and ReadSolution then succeeds with no steps.
  text << file.rdbuf();
  return ReadSolution(text.str(), steps, error);
}
