#pragma once
// Peak levels of the generated sound, as fractions of full scale. When a
// level ends, its music (still at full volume), the jingle or the gong, a
// ninja's shout, the score counter's blip and either the time bonus's blip
// or one more sound of play can all sound at once; their peaks add up to
// less than full scale, so the game's mixer never clamps.
constexpr double kMusicPeak = 0.28;   // every tune, the title's too, so the screens match
constexpr double kJinglePeak = 0.24;  // the level's end, won or lost, and a new power
constexpr double kVoicePeak = 0.18;   // the ninjas' shouts
constexpr double kBlipPeak = 0.10;    // the score counter's and the time bonus's blips
constexpr double kEffectPeak = 0.18;  // every other sound of play
