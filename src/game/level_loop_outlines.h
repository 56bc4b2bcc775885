#pragma once
// Debug view: the physics shapes, groove joints and a guide line over the
// play frame.
void DrawLevelOutlines();
