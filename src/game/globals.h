#pragma once
// Every global of the game, declared once; defined in globals.cpp with its
// value at load. Grouped as the game's state is: switches, graphics and
// timing, archive, player and scores, the level, the world's lists,
// countdowns and animations, pictures, sounds and channels, fonts, end screen.
#include <cstdint>
#include <string>
#include <vector>

#include "archive/pak_globals.h"
#include "physics/vect.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/list.h"
#include "platform/object.h"

class TObstacle;
class TNinja;
class TParticle;
class spark;
class NinjaPowerIcon;
class TJoint;
class TScoreEntry;
class TBitmapFont;
class TCountDown;
class TAnimation;
class TFrameTime;
class CPSpace;
class CPBody;

// Switches and fixed values
extern int MusicEnabled;
extern int StartWindowed;
extern int DebugDrawShapes;
extern int DebugSpawnNinja;
extern int DebugDrawParticles;
extern float NinjaScale;
extern int HomeObType;
extern std::string VersionText;

// Graphics mode, scales and frame timing
extern int ScreenWidth;
extern int ScreenHeight;
extern int ScreenDepth;
extern double ScreenScaleX;
extern double ScreenScaleY;
extern double ImageScale;
extern double FrameTimeScale;
extern int64_t LastFrameStamp;
// The game's own time in ms: 16 for every paced frame, whatever the frame
// really took, so what times itself in a level plays the same at any rate.
extern int64_t GameTime;
extern Ref<TFrameTime> FrameTimer;

// Resource archive: PakArchive, PakStreamFactory, UsePakArchive and
// PakPathPrefix live with the archive (archive/pak_globals.h).

// Player and scores
extern std::string SaveFolder;
extern std::string CurrentPlayerName;
extern Ref<TScoreEntry> CurrentEntry;
extern TList<Ref<TScoreEntry>> ScoreTable;
extern int ScoreScroll;
extern int RunScore;
extern int ShownScore;
extern int ShurikensHeld;
extern float BlipPitch;
extern int64_t LastCounterBlip;

// Level being played
extern int CurrentLevel;
extern int LevelsExhausted;
extern std::string LevelTitle;
extern Ref<TImage> LevelBackground;
extern Ref<TSound> LevelMusic;
extern Ref<CPSpace> LevelSpace;
extern Ref<CPBody> StaticBody;
extern Ref<TObstacle> BorderObstacle;
extern int NinjasToRelease;
extern int NinjasNeeded;
extern int LevelSeconds;
extern int NinjasSaved;
extern int PowerCounts[5];  // Flip, Dash, Water Run, Vanish, Tower
extern int LevelStarted;
extern int LevelOver;
extern int GamePaused;
extern int ResultShown;
extern int64_t LastRelease;
extern int DraggingIcon;
extern Ref<TImage> DraggedIcon;
extern std::string LastTimeText;
extern std::vector<CPVect> NinjaOutline;

// World lists (filled and emptied, never replaced)
extern TList<Ref<TObstacle>> ObstacleList;
extern TList<Ref<TNinja>> NinjaList;
extern TList<Ref<NinjaPowerIcon>> PowerIconList;
extern TList<Ref<TParticle>> ParticleList;
extern TList<Ref<TJoint>> JointList;
extern TList<Ref<spark>> SparkList;

// Countdowns and animations
extern Ref<TCountDown> LevelTimer;
extern Ref<TCountDown> ResultSlideTimer;
extern Ref<TCountDown> TimeBonusTimer;
extern Ref<TCountDown> DiscFlashTimer;
extern Ref<TCountDown> SlowMotionTimer;
extern Ref<TAnimation> RunAnim;
extern Ref<TAnimation> FallAnim;
extern Ref<TAnimation> ClimbAnim;
extern Ref<TAnimation> RippleAnim;
extern Ref<TAnimation> PlantAnim;
extern Ref<TAnimation> SnapAnim;

// Pictures
extern Ref<TImage> LoadingPicture;
extern Ref<TImage> BarImage;
extern Ref<TImage> NinjaDiscImage;
extern Ref<TImage> DojoBackImage;
extern Ref<TImage> NightSkyImage;
extern Ref<TImage> NightDojoImage;
extern Ref<TImage> LogoImage;
extern Ref<TImage> DashBigImage;
extern Ref<TImage> FlipBigImage;
extern Ref<TImage> WaterRunBigImage;
extern Ref<TImage> VanishBigImage;
extern Ref<TImage> TowerBigImage;
extern Ref<TImage> DashIconImage;
extern Ref<TImage> FlipIconImage;
extern Ref<TImage> WaterRunIconImage;
extern Ref<TImage> VanishIconImage;
extern Ref<TImage> TowerIconImage;
extern Ref<TImage> ShadowImage;
extern Ref<TImage> ShurikenBigImage;
extern Ref<TImage> DownArrowImage;
extern Ref<TImage> SparkImage;

// Image arrays (made with their lengths at start-up)
extern std::vector<Ref<TImage>> NinjaFrames;      // 40
extern std::vector<Ref<TImage>> VanishFrames;     // 10
extern std::vector<Ref<TImage>> WaterFrames;      // 30
extern std::vector<Ref<TImage>> PlantFrames;      // 60
extern std::vector<Ref<TImage>> DiscFlashFrames;  // 10
extern std::vector<Ref<TImage>> DropletImages;    // 1
extern std::vector<Ref<TImage>> GlowImages;       // 1

// Sounds, music and channels
extern Ref<TSound> TitleMusic;
extern Ref<TChannel> TitleMusicChannel;
extern Ref<TChannel> LevelMusicChannel;
extern Ref<TChannel> JingleChannel;
extern Ref<TSound> BlipSound;
extern Ref<TChannel> BlipChannel;
extern Ref<TSound> UpRunSound;
extern Ref<TChannel> CounterBlipChannel;
extern Ref<TSound> BoingSound;
extern Ref<TChannel> BoingChannel;
extern Ref<TSound> HutSound;
extern Ref<TChannel> HutChannel;
extern Ref<TSound> BlingSound;
extern Ref<TSound> SploshSound;
extern Ref<TSound> SloMoOnSound;
extern Ref<TSound> GongSound;
extern Ref<TSound> LevelCompleteSound;
extern Ref<TSound> GoneSound;
extern Ref<TSound> CrunchingSound;
extern Ref<TSound> ArrowSound;
extern Ref<TSound> NewPowerSound;
extern Ref<TSound> WhipSound;
extern Ref<TSound> FireworksSound;
extern std::vector<Ref<TSound>> NinjaVoices;  // 6; element 5 stays empty
extern Ref<TChannel> VoiceChannel;

// Fonts
extern Ref<TBitmapFont> SmallFont;
extern Ref<TBitmapFont> BigFont;

// End screen
extern int64_t LastFireworkBurst;
extern int DojoTint[3];
