#pragma once
// "Last.ini" in the save folder: the name of the last player, one line.

// Takes the name in "Last.ini" as CurrentPlayerName when that player's file exists.
int LoadLastPlayer();
// Writes CurrentPlayerName to "Last.ini", replacing it only once complete.
int SaveLastPlayer();
