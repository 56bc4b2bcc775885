/*
 * Spreads each solution step over the frames it needs and injects the resulting mouse and key
 * events when those frames come. The constructor fills a map from frame number to a list of
 * events, and Feed plays one list. Events of a frame go out in the order they were added, so a
 * move comes before the press that depends on it.
 */
#include "replay_player.h"

#include "platform/input.h"

ReplayPlayer::ReplayPlayer(const std::vector<SolutionStep>& steps) {
  using I = Input;
  for (const SolutionStep& s : steps) {
    const int f = s.Frame;
    switch (s.Action) {
      case SolutionStep::Click:
        Add(f, {I::Move, s.X, s.Y});
        Add(f, {I::Down, 0, 0, 1});
        // The button stays down until the next frame, so a click at frame 60 is released in 61.
        Add(f + 1, {I::Up, 0, 0, 1});
        break;
      case SolutionStep::Place:
        // Taken from the slot in the first frame, carried in the second,
        // dropped in the third.
        Add(f, {I::Move, SlotX(s.Power), kSlotY});
        Add(f, {I::Down, 0, 0, 1});
        Add(f + 1, {I::Move, s.X, s.Y});
        Add(f + 2, {I::Up, 0, 0, 1});
        break;
      case SolutionStep::Hold:
        Add(f, {I::Move, s.X, s.Y});
        Add(f, {I::Down, 0, 0, s.Button});
        break;
      // The step doesn't say which button was held, so both are let go.
      case SolutionStep::Release:
        Add(f, {I::Up, 0, 0, 1});
        Add(f, {I::Up, 0, 0, 2});
        break;
      case SolutionStep::Move:
        Add(f, {I::Move, s.X, s.Y});
        break;
      case SolutionStep::Key:
        Add(f, {I::Key, 0, 0, s.KeyCode});
        break;
    }
  }
}

void ReplayPlayer::Add(int frame, Input input) { byFrame_[frame].push_back(input); }

// Nothing is marked as done: a second call for the same frame would inject its events again.
void ReplayPlayer::Feed(int frame) const {
  auto due = byFrame_.find(frame);
  if (due == byFrame_.end()) return;
  for (const Input& in : due->second) {
    switch (in.What) {
      case Input::Move:
        InjectMouseMove(in.X, in.Y);
        break;
      case Input::Down:
        InjectMouseButton(in.Code, true);
        break;
      case Input::Up:
        InjectMouseButton(in.Code, false);
        break;
      case Input::Key:
        InjectKeyEvent(in.Code, true);
        InjectKeyEvent(in.Code, false);
        break;
    }
  }
}

int ReplayPlayer::LastFrame() const { return byFrame_.empty() ? -1 : byFrame_.rbegin()->first; }

float ReplayPlayer::SlotX(int power) {
  // The middle of each slot of the bar, Flip to Tower.
  static constexpr float kMiddles[] = {95, 267, 435, 610, 787};
  // The power is used as an index unchecked and must be 0 to 4.
  return kMiddles[power];
}
