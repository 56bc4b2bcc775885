#pragma once
// Routines the whole game shares for pictures, fades and quitting.
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/object.h"

// n in decimal with "0" put in front until it has width characters.
std::string ZeroPad(int n, int width);

// Loads a picture, shrunk by ImageScale when that is below 1. Null on failure.
Ref<TImage> LoadScaledImage(const std::string& source, int flags);
// The drawing scale for pictures from LoadScaledImage: makes up for their shrinking.
void SetScaledScale(float sx, float sy);
// Loads base + "001.png" ... into frames[first] onwards; centres handles when asked.
void LoadAnimFrames(const std::string& base, int first, int count, std::vector<Ref<TImage>>& frames,
                    int centre);

// Fades the picture in (fadeIn 1) or out over the seconds, a non-null second
// picture cross-fading the other way; Esc or a left click cuts it short.
int FadePicture(int x, int y, const Ref<TImage>& picture, float seconds, int fadeIn,
                const Ref<TImage>& second);

// 1 when a Windows key is held with Q, or the window was asked to close.
int QuitRequested();
// On such a request, closes the window and ends the program.
void EndProgramIfQuitRequested();
