#pragma once
// The save folder and the current player's file, made ready at start-up.

// SaveFolder := the documents folder + "\Kagerou\", that one folder created
// when missing, and the temporary files of stopped saves cleared from it.
// Without a home folder SaveFolder stays empty, which is said once, and
// nothing is ever saved.
void PrepareSaveFolder();
// Continues with the last player and writes his file back to where it was
// read from (a first start creates the file of the nameless ninja); a file
// that could not be read whole is not written.
void LoadCurrentPlayer();
