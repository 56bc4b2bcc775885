#pragma once
// The fireworks screen after the last level; returns on Esc.
void ShowGameEnd();
