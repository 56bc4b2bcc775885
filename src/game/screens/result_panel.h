#pragma once
// The panel shown once a level is over: outcome texts sliding in, the music
// fading out, the jingle or gong, the first save of a completed level, and
// the time bonus counted into the score one step per frame.
void UpdateResultPanel();
