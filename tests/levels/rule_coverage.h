#pragma once
// Which collision rules and obstacle kinds a played level shows: the level
// space's two callbacks are wrapped, and each call is named by the rule that
// decided it, read from the state around the real callback.
#include <set>
#include <string>

// Rules met so far, and the template names of the obstacles that took part
// in a contact with a ninja or another obstacle.
struct TRuleCoverage {
  std::set<std::string> rules;
  std::set<std::string> kinds;
  int shurikens = 0;  // collected
};

// Wraps the callbacks of the level space in force; what they decide from
// then on is added to coverage. Called again after each level load.
void WatchCollisionRules(TRuleCoverage& coverage);

// Once per frame of play: arrows that found a ninja (the particle pass,
// not a callback, decides those).
void WatchArrowHits(TRuleCoverage& coverage);
