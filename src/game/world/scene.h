#pragma once
// The two drawing passes of the level's obstacles.

// Clears the screen, draws the background, moves what the game moves itself,
// keeps background obstacles in step with their bodies, draws them and
// removes the dead ones.
void DrawScene();
// The foreground layer, drawn after the ninjas at the placed position.
void DrawForeground();
