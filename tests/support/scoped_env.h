/*
 * Every Set records the variable's present state before changing it, and the destructor undoes the
 * records newest first, so a variable set twice ends with the value it had before the first Set.
 */
#pragma once
// Sets environment variables for one test and puts them back.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScopedEnv {
 public:
  ScopedEnv() = default;
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  // A null value unsets the variable.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // Copies the old text, since setenv may invalidate getenv's pointer; nullopt marks a variable
    // that was unset.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  void Set(const char* name, const std::string& value) { Set(name, value.c_str()); }
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1); else unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
