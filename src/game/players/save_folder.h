#pragma once
// Whether there is a save folder at all: without a home folder start-up
// leaves SaveFolder empty, says so once, and nothing is read or written.
bool HasSaveFolder();
