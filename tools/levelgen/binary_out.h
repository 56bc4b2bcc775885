/*
 * Gathers a binary file in memory, and Save writes it out in one go. Values lie in call order
 * without padding, type marks or lengths, so a reader must ask for the same types in the same
 * order.
 */
#pragma once
// Little-endian 32-bit integers, IEEE singles and LF-ended lines into a buffer.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

class BinaryOut {
 public:
  void Int(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
  }
  // Copies the bits unchanged rather than converting the value: 1.0f goes out as 00 00 80 3F.
  void Float(float f) {
    int32_t v;
    std::memcpy(&v, &f, 4);
    Int(v);
  }
  void Line(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back('\n');
  }
  bool Save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    return static_cast<bool>(file);
  }

 private:
  std::vector<char> bytes_;
};
