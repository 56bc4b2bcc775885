#pragma once
// The once-per-frame life of every ninja on the field: powers, walking,
// climbing, the mouse, drawing, and leaving the field.

// Advances, draws and retires every ninja on NinjaList, oldest first.
void UpdateNinjas();
