#pragma once
// One frame of a level: level-over test, physics, scene, ninjas, release
// wave, score counter, HUD, pause, dragged icon, then the result panel or
// the level timer. Returns 0.
int LevelFrame();
