#pragma once
// The screen after the last level.
void ShowGameEnd();
