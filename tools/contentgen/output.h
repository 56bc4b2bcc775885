#pragma once
// Where generated files go: the game's relative paths under one content folder.
#include <string>

class ContentFolder {
 public:
  explicit ContentFolder(std::string root);
  // Full path of a file given by its game path ("Extras/Bar2.png"); makes its folders.
  std::string Prepare(const std::string& relative) const;
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};
