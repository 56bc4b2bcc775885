// The credits list and the drawing of one of its lines.
#include "game/effects/frame_pacing.h"
#include "game/globals.h"
#include "game/screens/credits.h"
#include "game/screens/credits_list.h"
#include "platform/draw.h"
#include "text/draw_text.h"

// The list is built on the first call and then shared, so the reference stays good while the
// program runs. The offsets follow a pattern: 70 from a heading to its first line, 50 between
// lines of a group, 150 to the next heading. A line put in between moves the offsets after it.
const std::vector<TCreditLine>& CreditLines() {
  static const std::vector<TCreditLine> lines = {
      {0, "Game Concept & Engine Development"},
      {70, "Daichi Arakawa"},
      {220, "Graphics"},
      {290, "Mei Tsukimori"},
      {440, "Additional SFX & Music Courtesy of"},
      {510, "www.soundvault.example.com"},
      {560, "www.freefx.example.net"},
      {710, "Level Design"},
      {780, "Haruto Kisaragi"},
      {830, "Ren Ozawa, Sora Minase & Yui Takeda"},
      {980, "Library Support"},
      {1050, "Chipmunk Game Dynamics"},
      {1100, "FreeImage"},
      {1250, "Bitmap Font Code by"},
      {1320, "Akira Nakabayashi"},
      {1470, "Play Testing"},
      {1540, "Kaito Mori, Hina Sato, Riku Endo & Aoi Kato"},
      {1590, "Sakura Ito & Daiki Ueda"},
      {1640, "Yuto Shimizu"},
      {1790, "Special Thanks to"},
      {1860, "Takumi Hoshino"},
      {1910, "Nanami Kuroda"},
      {1960, "& Shota Mizuno"},
      {2110, "Nomination for the most patient wife"},
      {2180, "Emi Arakawa :)"},
  };
  return lines;
}

void DrawCreditLine(const std::string& text, int x, int y) {
  SetAlpha(1);
  // Fades in while rising from y 950 to 800; at 875 the alpha is 0.5.
  if (y > 800) SetAlpha(1 - ClampFloat(static_cast<float>((y - 800) / 150.0), 0, 1));
  // Fades out from y 450 to 200; at 325 the alpha is 0.5. The two ranges do not meet, so at most
  // one of them changes the alpha.
  if (y < 450) SetAlpha(1 - ClampFloat(static_cast<float>((450 - y) / 250.0), 0, 1));
  // The alpha has been 0 since y 200, so nothing visible is cut off here.
  if (y < 100) return;
  SmallFont->DrawCenteredText(text, static_cast<float>(x), static_cast<float>(y), 1);
}
