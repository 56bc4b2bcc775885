#pragma once
// The five power kinds in their fixed order: Flip, Dash, Water Run, Vanish,
// Tower. The stock, the level file's counts and the bar's discs follow it.
#include "platform/image.h"
#include "platform/object.h"

constexpr int PowerKindCount = 5;
enum PowerKind { FlipPower = 0, DashPower, WaterRunPower, VanishPower, TowerPower };

// The icon picture of a kind.
Ref<TImage> PowerIconImage(int kind);
// The kind whose picture object this is, or -1.
int PowerKindOfIcon(const Ref<TImage>& icon);
