#pragma once
// The "New Ninja Master" panel over the title screen.
#include <string>

// Draws the panel and edits the name with this frame's key presses.
void DrawNameEntry(std::string& name);

// Backspace, Space and A to Z (capital for a first letter or with Shift);
// letters stop once the name is 800 units wide in the big font, and every
// key once the name is as long as a name can be.
void EditNameText(std::string& name);
