#pragma once
// Finding where a PNG stream ends, so a picture embedded in a larger file can
// be decoded from exactly its own bytes.
#include <cstdint>

#include "platform/object.h"
#include "platform/stream.h"

enum class PngExtent {
  Complete,   // signature and chunks up to IEND lie in the stream
  NotPng,     // no PNG signature at the position
  Truncated,  // a chunk runs past the end of the stream
};

// Walks the chunks from the stream's position. On Complete the stream is left
// just after IEND and the picture's bytes are returned in a memory stream; on
// Truncated it is left at its end; on NotPng where it was.
PngExtent ReadEmbeddedPng(TStream& stream, Ref<TStream>& picture);
