// What the scripted players see of the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Prelude.h"

class GameLayer;

namespace playtest {

/// Null until the fishing scene runs.
GameLayer* FishingScene();

/// The class names of the open screens, bottom first.
std::vector<std::string> LayerNames();

/// Where to touch the front-most visible sprite that shows `picture`: the middle of its button's touch rectangle, or
/// else its own. With `within`, only that node and what is below it are searched.
std::optional<Point> Locate(const std::string& picture, Node* within = nullptr);

/// The middle of a node, in the world.
Point MiddleOf(const Node* node);

/// The top screen and its class name, the big-catch celebration aside: play goes on beneath that.
Node* TopScreen();
std::string TopScreenName();

/// Whether the top screen is the question about quitting.
bool IsAskingToQuit();

/// While the wave passes that brings a formation.
bool IsTideComing();

/// Nothing in plain play: no screen open or left behind, no big fish, the bars and the cannon at home. Else what is
/// amiss.
std::string ObstacleToPlay();

/// The game's state as one line of JSON.
std::string StateLine();

}  // namespace playtest
