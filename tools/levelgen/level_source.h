#pragma once
// Compiles a level description (one text file per level) into a ".LEV" file.
//
//   title First Steps
//   background Backgrounds\Garden.png
//   music Level1.ogg
//   ninjas 10 needed 5 seconds 120
//   powers 0 0 0 0 0                      (Flip Dash WaterRun Vanish Tower)
//   obstacle Ledge x=840 y=900 [rot= scale= flipx= flipy= z= fore= mobility=
//            mass= friction= elasticity= rotnd= rotsp= speed= target=X,Y id= trigger=]
//   joint pivot|pin|slide|groove ob1= ob2= p1=X,Y p2=X,Y anchor=X,Y min= max=
//
// Material, mass, mobility and layer default to the template's own values.
// A value past the world's limits (game/world/world_limits.h), which the game
// would leave out of the level, is an error here.
#include <string>

bool CompileLevel(const std::string& sourcePath, const std::string& levPath, std::string& error);
