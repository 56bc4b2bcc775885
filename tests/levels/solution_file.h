#pragma once
// A recorded solution of one level: what the player does, frame by frame.
//
// One step a line; '#' starts a comment line, blank lines are skipped.
//   <frame> click <x> <y>            left press at (x, y), released the next frame
//   <frame> place <power> <x> <y>    drag from the bar slot of <power> (flip, dash,
//                                    waterrun, vanish, tower) and drop at (x, y)
//   <frame> hold left|right <x> <y>  move to (x, y) and hold that button down
//   <frame> release                  release every held button
//   <frame> move <x> <y>             move the cursor
//   <frame> key space|escape|p       press and release a key
// Coordinates are field units (1680 x 1050); frames count from the level's
// first frame (0). Steps must come in frame order.
#include <string>
#include <vector>

struct SolutionStep {
  enum Kind { Click, Place, Hold, Release, Move, Key };
  int Frame = 0;
  Kind Action = Click;
  int Power = 0;   // Place: 0 flip .. 4 tower
  int Button = 1;  // Hold: 1 left, 2 right
  int KeyCode = 0;
  float X = 0, Y = 0;
};

// Reads a whole solution; false with the line and reason in `error`.
bool ReadSolution(const std::string& text, std::vector<SolutionStep>& steps, std::string& error);
bool ReadSolutionFile(const std::string& path, std::vector<SolutionStep>& steps, std::string& error);
