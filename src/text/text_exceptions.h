#pragma once
// The bitmap text reports its failures with these; an uncaught one writes
// its text through what().
#include <exception>
#include <string>

#include "platform/object.h"

class TBitmapFont;

class TPrivateException {
 public:
  std::string Description;
  Ref<TBitmapFont> Offending;
};

class TDrawTextException : public std::exception {
 public:
  TDrawTextException();
  TDrawTextException(const std::string& description, Ref<TBitmapFont> offending);

  std::string ToString() const;
  Ref<TBitmapFont> GetFontObject() const;
  const char* what() const noexcept override;

  Ref<TPrivateException> PrivateData;

 private:
  mutable std::string message_;  // keeps what() valid
};

class TBitmapFontLoadException : public TDrawTextException {
 public:
  using TDrawTextException::TDrawTextException;
};
