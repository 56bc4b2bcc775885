#pragma once
// A player for one level that only gives the start click, then leaves the
// result panel once its sounds have played out (or gives up a level that
// runs far too long). It acts from the game's clock reads.
class TLevelPlayer {
 public:
  void Act(int now);

 private:
  void PressEscape();
  int lastAct_ = 0;
  int startedAt_ = -1;  // the first action
  int resultSince_ = -1;
  int lastEscape_ = 0;
  bool buttonDown_ = false;
};
