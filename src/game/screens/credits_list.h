#pragma once
// The credits' lines, top to bottom, each at its offset below the first.
#include <string>
#include <vector>

struct TCreditLine {
  int Offset;
  std::string Text;
};

const std::vector<TCreditLine>& CreditLines();
