/*
 * Draws the name panel and then applies the frame's key presses to the caller's string, so a typed
 * letter shows from the next frame on. That string is the only state kept here between frames.
 */
#include "game/screens/name_entry.h"

#include <algorithm>
#include <cctype>

#include "game/globals.h"
#include "game/players/player_name.h"
#include "game/screens/title.h"
#include "game/startup_shared.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "text/draw_text.h"

namespace {
constexpr int kWidestName = 800;  // big-font units; blanks may still go past it
}

void DrawNameEntry(std::string& name) {
  SetScale(1, 1);
  SetAlpha(0.8f);
  SetColor(64, 64, 64);
  DrawRect(400, 400, 880, 250);
  SetColor(16, 16, 16);
  DrawRect(430, 530, 820, 100);
  SetAlpha(1);
  SetColor(255, 255, 255);
  DrawRectOutline(400, 400, 880, 250);
  DrawRectOutline(430, 530, 820, 100);
  SetScaledScale(1, 1);
  SmallFont->DrawCenteredText("New Ninja Master", 840, 410, 1);
  SmallFont->DrawCenteredText("Please enter your Name", 840, 460, 1);
  BigFont->DrawCenteredText(name + ".", 840, 515, 1);
  EditNameText(name);
}

void EditNameText(std::string& name) {
  // Backspace goes first, so the place it frees can be filled in the same frame.
  if (WasKeyPressed(KEY_BACKSPACE) && !name.empty()) name.pop_back();
  // Nothing goes past the longest name that can still be saved, blanks included.
  const size_t longest = static_cast<size_t>(kLongestPlayerName);
  if (WasKeyPressed(KEY_SPACE) && name.size() < longest) name += ' ';
  std::string letters;
  // The key codes double as the capital letters' character codes.
  for (int key = KEY_A; key <= KEY_Z; ++key) {
    if (!WasKeyPressed(key)) continue;
    const char capital = static_cast<char>(key);
    letters += name.empty() ? capital : static_cast<char>(std::tolower(capital));
  }
  if (IsKeyDown(KEY_LSHIFT) || IsKeyDown(KEY_RSHIFT))
    for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // With two places left and three letters typed, the first two are added. The min keeps the
  // unsigned subtraction from wrapping if the name is already too long.
  if (!letters.empty() && BigFont->GetTxtWidth(name) < kWidestName)
    name += letters.substr(0, longest - std::min(longest, name.size()));
}
