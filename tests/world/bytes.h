/*
 * Appends little-endian numbers and newline-ended text to one string through chained calls, then
 * copies the finished string into a bank that backs a readable stream.
 */
#pragma once
// Little builders for the binary files the world reads.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/stream.h"

class Bytes {
 public:
  Bytes& Int(int32_t v) {
    // Shifting as unsigned keeps negatives exact: -2 gives FE FF FF FF.
    for (int i = 0; i < 4; ++i) data_.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
    return *this;
  }
  Bytes& Float(float f) {
    int32_t v;
    // Copies the bit pattern; a cast would round the value.
    std::memcpy(&v, &f, 4);
    return Int(v);
  }
  Bytes& Line(const std::string& text) {
    data_ += text;
    data_ += '\n';
    return *this;
  }
  const std::string& str() const { return data_; }
  size_t size() const { return data_.size(); }

 private:
  std::string data_;
};

inline Ref<TStream> StreamOf(const std::string& data) {
  auto bank = AllocateBank(static_cast<int64_t>(data.size()));
  if (!data.empty()) std::memcpy(bank->Buf(), data.data(), data.size());
  return TBankStream::Create(bank);
}
