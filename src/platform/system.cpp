// Clock, delays, messages and the program's entry guard.
#include "platform/system.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

std::string ProgramTitle;

namespace {

std::function<int()>& ClockSource() {
  static std::function<int()> source;
  return source;
}

int RealClock() {
  static const auto start = std::chrono::steady_clock::now();
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // Wraps like a 32-bit tick counter; starts well clear of 0.
  return static_cast<int>(static_cast<uint32_t>(elapsed.count() + 1000));
}

bool HeadlessDriver() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

int MillisecondClock() {
  int now = ClockSource() ? ClockSource()() : RealClock();
  return now == 0 ? 1 : now;  // 0 means "not started" to the game's timers
}

void SetMillisecondClockSource(std::function<int()> source) { ClockSource() = std::move(source); }

void SleepMilliseconds(int ms) {
  if (ms > 0 && !ClockSource()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void ShowMessageBox(const std::string& text, int serious) {
  if (!HeadlessDriver()) {
    bool ownInit = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (!ownInit || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
      int shown = SDL_ShowSimpleMessageBox(flags, ProgramTitle.c_str(), text.c_str(), nullptr);
      if (ownInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
      if (shown == 0) return;
    }
  }
  std::cerr << text << std::endl;
}

void WriteStandardOutputLine(const std::string& text) { std::cout << text << std::endl; }

void WriteDebugLog(const std::string& text) { (void)text; }

int RunProgram(const std::function<void()>& entry) {
  // A file over the system's size limit fails its write, which the game
  // reports, instead of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    entry();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  } catch (...) {
    std::cerr << "Unhandled exception" << std::endl;
  }
  return 255;
}
