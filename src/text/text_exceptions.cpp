/*
 * Both constructors give the exception its own record, which copies of the exception then share;
 * an empty description is replaced by a stock sentence when the text is asked for.
 */
#include "text/text_exceptions.h"

#include <utility>

TDrawTextException::TDrawTextException() : PrivateData(std::make_shared<TPrivateException>()) {}

TDrawTextException::TDrawTextException(const std::string& description, Ref<TBitmapFont> offending)
    : TDrawTextException() {
  PrivateData->Description = description;
  PrivateData->Offending = std::move(offending);
}

std::string TDrawTextException::ToString() const {
  if (PrivateData->Description.empty()) return "The requested action could not be completed.";
  return PrivateData->Description;
}

Ref<TBitmapFont> TDrawTextException::GetFontObject() const { return PrivateData->Offending; }

const char* TDrawTextException::what() const noexcept {
  // The returned pointer stays valid until the next what() on this object or its destruction.
  message_ = ToString();
  return message_.c_str();
}
