/*
 * Turns game paths into full paths under the root, creating missing parent folders;
 * create_directories throws on failure.
 */
#include "output.h"

#include <filesystem>

ContentFolder::ContentFolder(std::string root) : root_(std::move(root)) {}

std::string ContentFolder::Prepare(const std::string& relative) const {
  std::filesystem::path full = std::filesystem::path(root_) / relative;
  std::filesystem::create_directories(full.parent_path());
  return full.string();
}
