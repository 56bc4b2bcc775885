#pragma once
// Shared references: every platform and game object is held by a counted
// reference; an empty reference is the null object.
#include <memory>

template <class T>
using Ref = std::shared_ptr<T>;
