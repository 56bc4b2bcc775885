#pragma once
// The particles a ninja leaves behind: glows, puffs and splash droplets.

void MakeRecallGlow(float x, float y);
void MakeVanishPuff(float x, float y);
// The splash of a drowning ninja: 19 pairs of droplets fanning out.
void MakeSplashDroplets(float x, float y);
void MakeDeathPuff(float x, float y);
