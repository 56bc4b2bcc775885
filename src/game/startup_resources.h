#pragma once
// The game's objects and resources, made and loaded once at start-up.

// Lists, image arrays, time stamps, countdowns, animations and the title
// music's channel.
void CreateGameObjects();
// The title music, unless a level test is about to run.
void StartTitleMusic();
// Every picture, sound, font and frame sequence, in the game's load order.
void LoadGameResources();
