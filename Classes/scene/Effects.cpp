/*
 * Two helpers put a new node under a parent through `Put`, scale it and hand it back, and pass on
 * a null from `Put` before touching the node; the third only makes a picture for its caller.
 */
#include "scene/Effects.h"

#include "scene/Rules.h"
#include "widgets/PooledParticle.h"
#include "widgets/Shorthand.h"

Node* gAddParticles(Node* parent, const std::string& name, Point position, int z, float scale) {
    auto* effect = Put(parent, PooledParticleNode::New("res/particle/" + name + ".plist"), position, kCentre, z);
    if (effect) effect->getParticle()->setScale(scale);
    return effect;
}

Sprite* gAddBanner(Node* parent, const std::string& frame, int z, int tag) {
    Sprite* banner = Put(parent, Frame(frame), parent->getCentre(), kCentre, z, tag);
    if (!banner) return nullptr;
    banner->setOpacity(0);
    banner->setScale(gSeaScale());
    return banner;
}

Sprite* gNewShade() { return Picture("SharedResources/alpha.png"); }
