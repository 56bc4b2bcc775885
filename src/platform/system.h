#pragma once
// Clock, delays, messages and the end of the program.
#include <cstdint>
#include <functional>
#include <string>

extern std::string ProgramTitle;  // caption of the window and of message boxes

int MillisecondClock();  // 32-bit milliseconds, never 0
// Tests replace the clock; an empty function restores the real one.
void SetMillisecondClockSource(std::function<int()> source);
// With a test's clock in place it returns at once: that clock's time does
// not pass by sleeping.
void SleepMilliseconds(int ms);

// Modal message; without a display the text goes to standard error.
void ShowMessageBox(const std::string& text, int serious);
// Closes graphics and audio and ends the process with exit code 0.
[[noreturn]] void EndProgram();
void WriteStandardOutputLine(const std::string& text);
void WriteDebugLog(const std::string& text);  // silent in the shipped game

// The collector of the original runtime; references are counted here.
inline void CollectGarbage() {}
inline void SuspendGarbageCollection() {}
inline void ResumeGarbageCollection() {}

// Runs the game's entry routine: an exception nothing catches writes its text
// to standard error and ends the process with exit code -1. A write past the
// system's file-size limit fails like one to a full disk.
int RunProgram(const std::function<void()>& entry);
