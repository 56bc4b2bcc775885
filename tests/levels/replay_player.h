#pragma once
// Turns a solution's steps into the input of each frame, fed through the
// same seams the system's events take.
#include <map>
#include <vector>

#include "solution_file.h"

class ReplayPlayer {
 public:
  explicit ReplayPlayer(const std::vector<SolutionStep>& steps);
  // Feeds everything due in this frame; call once per frame, in order.
  void Feed(int frame) const;
  // The last frame that has input.
  int LastFrame() const;

  // The cursor point inside a power's bar slot.
  static float SlotX(int power);
  static constexpr float kSlotY = 975;

 private:
  struct Input {
    enum Kind { Move, Down, Up, Key } What;
    float X = 0, Y = 0;
    int Code = 0;  // button or key
  };
  void Add(int frame, Input input);
  std::map<int, std::vector<Input>> byFrame_;
};
