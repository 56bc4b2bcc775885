// Typing a name: one call of EditNameText per frame with that frame's presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/globals.h"
#include "game/players/player_name.h"
#include "game/screens/name_entry.h"
#include "platform/input.h"
#include "text/draw_text.h"
#include "title_fixture.h"

namespace {
// One frame: the keys pressed (and released again) and whether Shift is held.
struct Frame {
  std::vector<int> keys;
  bool shift = false;
};

// Plays the frames one after another, with one EditNameText call each, and returns the edited
// copy. Keys are already released when the call comes, so letters count as presses, not as keys
// held down.
std::string TypeFrames(std::string name, const std::vector<Frame>& frames) {
  for (const Frame& f : frames) {
    // Unlike the letters, Shift has to be down during the call, so its release comes after it.
    if (f.shift) InjectKeyEvent(KEY_RSHIFT, true);
    for (int key : f.keys) {
      InjectKeyEvent(key, true);
      InjectKeyEvent(key, false);
    }
    EditNameText(name);
    if (f.shift) InjectKeyEvent(KEY_RSHIFT, false);
  }
  return name;
}
}  // namespace

using NameEntryTest = TitleTest;

TEST_F(NameEntryTest, KeysEditTheName) {
  struct Case {
    const char* what;
    std::string before;
    std::vector<Frame> frames;
    std::string after;
  };
  // Where the name is empty the next letter is a capital: the backspace case first removes A and
  // then adds Z to nothing. In the left shift case the key is in the list and so is up again
  // before the call, which leaves a small q.
  const Case cases[] = {
      {"first letter is a capital", "", {{{'B'}}, {{'O'}}, {{'B'}}}, "Bob"},
      {"letters of one frame go alphabetically", "", {{{'O', 'B'}}}, "BO"},
      {"shift gives capitals", "Bo", {{{'B'}, true}}, "BoB"},
      {"left shift too", "x", {{{KEY_LSHIFT, 'Q'}}}, "xq"},
      {"a blank makes the name non-empty", "", {{{KEY_SPACE}}, {{'A'}}}, " a"},
      {"backspace before the letters of its frame", "A", {{{KEY_BACKSPACE, 'Z'}}}, "Z"},
      {"backspace on nothing", "", {{{KEY_BACKSPACE}}, {{KEY_BACKSPACE}}}, ""},
      {"other keys do nothing", "Ann", {{{KEY_ENTER, KEY_UP, '1', KEY_ESCAPE}}}, "Ann"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypeFrames(c.before, c.frames), c.after) << c.what;
    // Presses that a case left unread, such as Enter or '1', must not reach the next one.
    ResetInputState();
  }
}

TEST_F(NameEntryTest, LettersStopAtTheWidthLimitButBlanksGoOn) {
  std::string name;
  // Sixty wide letters are more than fit, so the later frames run against the limit.
  for (int i = 0; i < 60; ++i) name = TypeFrames(name, {{{'W'}}});
  const int width = BigFont->GetTxtWidth(name);
  // The width is tested before a letter is added, not after, so the name may end up to one letter
  // beyond 800.
  EXPECT_GE(width, 800);
  EXPECT_LT(BigFont->GetTxtWidth(name.substr(0, name.size() - 1)), 800) << "the last letter was let in below 800";

  const std::string full = name;
  EXPECT_EQ(TypeFrames(full, {{{'A', 'B'}}}), full);
  // The width limit holds for letters only; a blank is still appended.
  EXPECT_EQ(TypeFrames(full, {{{KEY_SPACE}}}), full + " ");
}

TEST_F(NameEntryTest, NothingGoesPastTheLongestNameThatCanBeSaved) {
  std::string name = "I";
  // The name starts with one character, so the last 21 blanks have to be refused.
  for (int i = 0; i < kLongestPlayerName + 20; ++i) name = TypeFrames(name, {{{KEY_SPACE}}});
  EXPECT_EQ(name.size(), static_cast<size_t>(kLongestPlayerName));
  EXPECT_EQ(TypeFrames(name, {{{'I'}}}), name) << "no letter either";
  EXPECT_EQ(TypeFrames(name, {{{KEY_BACKSPACE}}}).size(), static_cast<size_t>(kLongestPlayerName - 1));
}

TEST_F(NameEntryTest, PressesWaitingInTheQueueCountInTheFirstFrame) {
  InjectKeyEvent('K', true);
  InjectKeyEvent('K', false);
  InjectKeyEvent('I', true);
  InjectKeyEvent('I', false);
  std::string name;
  DrawNameEntry(name);
  // Both presses fall into one frame, so they are added alphabetically rather than as typed, and
  // both are capitals because the name was empty when the frame began.
  EXPECT_EQ(name, "IK");
  DrawNameEntry(name);
  EXPECT_EQ(name, "IK") << "each press counts once";
}
