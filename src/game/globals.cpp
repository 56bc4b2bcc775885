// Every global of the game with its value at load.
#include "game/globals.h"

// Switches and fixed values
int MusicEnabled = 1;
int StartWindowed = 0;
int DebugDrawShapes = 0;
int DebugSpawnNinja = 0;
// 1 makes particles draw as points, or as lines from their ninja, even when they have pictures.
int DebugDrawParticles = 0;
float NinjaScale = 0.8f;
int HomeObType = 2;
std::string VersionText = "Ver. 1.1";

// Graphics mode, scales and frame timing
int ScreenWidth = 0;
int ScreenHeight = 0;
int ScreenDepth = 32;
double ScreenScaleX = 0.0;
double ScreenScaleY = 0.0;
double ImageScale = 0.0;
// Set by PaceFrame: a 32 ms frame gives 0.5, and a frame of exactly 16 ms gives 1.
double FrameTimeScale = 1.0;
int64_t LastFrameStamp = 0;
// Moves on by 16 in PaceFrame, so compare it only with stamps taken from it, such as a particle's
// LifeTime, not with ClockNow.
int64_t GameTime = 0;
Ref<TFrameTime> FrameTimer;

// Player and scores
std::string SaveFolder;
std::string CurrentPlayerName = "The Ninja with no Name!";
Ref<TScoreEntry> CurrentEntry;
TList<Ref<TScoreEntry>> ScoreTable;
int ScoreScroll = 0;
// The score earned, 150 for each ninja that reaches home; this one goes into the player file, as
// ShownScore may still be counting up to it.
int RunScore = 0;
int ShownScore = 0;
int ShurikensHeld = 0;
float BlipPitch = 0.8f;
int64_t LastCounterBlip = 0;

// Level being played
int CurrentLevel = 1;
// PlayLevels checks this after StartLevel: at 1 it sets it back to 0 and ends the run.
int LevelsExhausted = 0;
std::string LevelTitle;
Ref<TImage> LevelBackground;
Ref<TSound> LevelMusic;
// Still null after StartLevel means there is no world to play, and PlayLevels stops before
// SettleWorld would use it.
Ref<CPSpace> LevelSpace;
Ref<CPBody> StaticBody;
Ref<TObstacle> BorderObstacle;
int NinjasToRelease = 50;
// Space on the result panel leads to the next level only if NinjasSaved has reached this;
// otherwise the run is restored from the player file and the level is tried again.
int NinjasNeeded = 50;
int LevelSeconds = 120;
int NinjasSaved = 0;
int PowerCounts[5] = {};
int LevelStarted = 0;
// Any value but 0 makes IsLeaving true for every ninja, and blocks the click that would start the
// level.
int LevelOver = 0;
int GamePaused = 0;
int ResultShown = 0;
int64_t LastRelease = 0;
int DraggingIcon = 0;
Ref<TImage> DraggedIcon;
std::string LastTimeText;
std::vector<CPVect> NinjaOutline;

// World lists (filled and emptied, never replaced)
TList<Ref<TObstacle>> ObstacleList;
TList<Ref<TNinja>> NinjaList;
TList<Ref<NinjaPowerIcon>> PowerIconList;
// Holds a reference to each live particle; one with a body must have that body and its shape freed
// when it leaves, as Update does on expiry.
TList<Ref<TParticle>> ParticleList;
TList<Ref<TJoint>> JointList;
TList<Ref<spark>> SparkList;

// Countdowns and animations
Ref<TCountDown> LevelTimer;
Ref<TCountDown> ResultSlideTimer;
Ref<TCountDown> TimeBonusTimer;
Ref<TCountDown> DiscFlashTimer;
Ref<TCountDown> SlowMotionTimer;
Ref<TAnimation> RunAnim;
Ref<TAnimation> FallAnim;
Ref<TAnimation> ClimbAnim;
Ref<TAnimation> RippleAnim;
Ref<TAnimation> PlantAnim;
Ref<TAnimation> SnapAnim;

// Pictures
Ref<TImage> LoadingPicture;
Ref<TImage> BarImage;
Ref<TImage> NinjaDiscImage;
Ref<TImage> DojoBackImage;
Ref<TImage> NightSkyImage;
Ref<TImage> NightDojoImage;
Ref<TImage> LogoImage;
Ref<TImage> DashBigImage;
Ref<TImage> FlipBigImage;
Ref<TImage> WaterRunBigImage;
Ref<TImage> VanishBigImage;
Ref<TImage> TowerBigImage;
Ref<TImage> DashIconImage;
Ref<TImage> FlipIconImage;
Ref<TImage> WaterRunIconImage;
Ref<TImage> VanishIconImage;
Ref<TImage> TowerIconImage;
Ref<TImage> ShadowImage;
Ref<TImage> ShurikenBigImage;
Ref<TImage> DownArrowImage;
Ref<TImage> SparkImage;

// Image arrays (made with their lengths at start-up)
std::vector<Ref<TImage>> NinjaFrames;
std::vector<Ref<TImage>> VanishFrames;
std::vector<Ref<TImage>> WaterFrames;
std::vector<Ref<TImage>> PlantFrames;
std::vector<Ref<TImage>> DiscFlashFrames;
std::vector<Ref<TImage>> DropletImages;
std::vector<Ref<TImage>> GlowImages;

// Sounds, music and channels
Ref<TSound> TitleMusic;
Ref<TChannel> TitleMusicChannel;
// Null until a level's music first plays, so test it before use.
Ref<TChannel> LevelMusicChannel;
Ref<TChannel> JingleChannel;
Ref<TSound> BlipSound;
Ref<TChannel> BlipChannel;
Ref<TSound> UpRunSound;
Ref<TChannel> CounterBlipChannel;
Ref<TSound> BoingSound;
Ref<TChannel> BoingChannel;
Ref<TSound> HutSound;
Ref<TChannel> HutChannel;
Ref<TSound> BlingSound;
Ref<TSound> SploshSound;
Ref<TSound> SloMoOnSound;
Ref<TSound> GongSound;
Ref<TSound> LevelCompleteSound;
Ref<TSound> GoneSound;
Ref<TSound> CrunchingSound;
Ref<TSound> ArrowSound;
Ref<TSound> NewPowerSound;
Ref<TSound> WhipSound;
Ref<TSound> FireworksSound;
// ReachHome draws an index from 0 to 5; 5, or one past the end, plays nothing.
std::vector<Ref<TSound>> NinjaVoices;
Ref<TChannel> VoiceChannel;

// Fonts
Ref<TBitmapFont> SmallFont;
Ref<TBitmapFont> BigFont;

// End screen
int64_t LastFireworkBurst = 0;
int DojoTint[3] = {};
