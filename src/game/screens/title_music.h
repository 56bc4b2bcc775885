#pragma once
// The title music, which gives way to the story's and the credits' own.

// Stops the title music and waits until its channel is silent.
void StopTitleMusic();

// Starts the title music on a fresh channel, unless it plays or music is off.
void StartTitleMusicIfSilent();
