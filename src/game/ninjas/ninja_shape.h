#pragma once
// The ninja's collision outline, shared by every ninja's body and shape.

// Fills NinjaOutline with a closed 12-sided ellipse, 2r wide and 4r high.
void BuildNinjaShape();
