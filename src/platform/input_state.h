#pragma once
// What the event pump and the test seams feed into the polled input state.
// Mouse positions are kept in back-buffer pixels and read in virtual units.
void FeedKey(int key, bool down, bool repeat);
void FeedMouseButton(int button, bool down);
void FeedMousePixels(float x, float y);
void FeedMouseWheel(int notches);
void FeedCloseRequest();
void FeedFocus(bool focused);
void FeedMinimised(bool minimised);
