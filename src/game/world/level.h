#pragma once
// Turning a level number into a running world, and stepping it.
#include <string>

#include "game/world/obstacle.h"

// Loads level `level`, or shows the end screen and sets LevelsExhausted when
// there is no such level file.
void StartLevel(int level);
// Builds the world from "Levels\" + fileName; always returns 0. A file that
// is missing, or damaged anywhere, leaves the running world as it was and
// lowers CurrentLevel by one.
int LoadLevel(const std::string& fileName);
void ClearNinjas();
Ref<TObstacle> FindObstacle(int obid);
void UpdatePhysics();
void StepPhysics();
