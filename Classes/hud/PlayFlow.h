// The steps by which screens cover the fishing scene and hand it back to the player.
#pragma once

#include "Prelude.h"

class GameUI;

/// Adds `screen` at the centre of `parent`, in front of everything. False for a null screen.
bool gOpenScreen(Node* parent, Node* screen);

/// Marks the scene as covered and slides the bars away.
void gCoverScene(GameUI* hud);

/// Clears the mark, then `gResumePlay`.
void gReturnToPlay(GameUI* hud);

/// Brings the bars back and shows the guides that had to wait: the ice cannon's, then the big fish's.
void gResumePlay(GameUI* hud);

/// Unlocks the ice cannon for its trial and shows its guide, if the player is owed it and the cannon is within
/// reach. The scene asks again whenever its last screen has closed.
void gShowOwedIceGuide(GameUI* hud);

/// Shows the big fish's guide, if the fish is being held for it. True when it was.
bool gShowOwedBigFishGuide(GameUI* hud);

/// Opens the gift of a new version, if this one is new to the player. True when it did.
bool gOpenVersionGift(GameUI* hud, bool overOtherScreen);

/// Opens the daily bonus, if today's has not been taken. True when it did.
bool gOpenDailyBonus(GameUI* hud, bool barsHidden);

/// The daily bonus if it is due; otherwise the owed ice-cannon guide, unless a screen covers the scene.
void gDailyCheck(GameUI* hud);
