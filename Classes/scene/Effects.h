// Effects that several parts of the scene are made of.
#pragma once

#include <string>

#include "Prelude.h"
#include "widgets/ParticleManager.h"

/// Shows "res/particle/<name>.plist" on `parent`. The system goes back to the pool when the node that is returned, or
/// the parent, goes. Null when the file cannot be used.
Node* gAddParticles(Node* parent, const std::string& name, Point position, int z = 0,
                    float scale = ParticleManager::kScale);

/// Adds a sprite of the frame at the centre of `parent`, unseen as yet and scaled like the fish. Null when it is
/// missing.
Sprite* gAddBanner(Node* parent, const std::string& frame, int z, int tag = 0);

/// The half-transparent picture that darkens the sea.
Sprite* gNewShade();
