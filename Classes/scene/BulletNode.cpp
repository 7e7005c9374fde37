/*
 * Makes the two kinds of shot and moves them frame by frame. Both factories go through `Init` for
 * picture, place and course, then add what differs: a bullet gets a level and an outline to hit
 * with, a torpedo a distance to cover. `RunLogic` then advances the shot and reports a torpedo's
 * arrival.
 */
#include "scene/BulletNode.h"

#include "scene/Rules.h"
#include "scene/fish/FishTree.h"
#include "widgets/Shorthand.h"

namespace {

constexpr float kSpeed = 15;

}  // namespace

BulletNode* BulletNode::New(Point start, float radians, int level) {
    // Read once, so that picture and trail match.
    const bool ice = gIsUsingIce();
    auto* bullet = Create<BulletNode>();
    if (!bullet->Init(mrFormat(ice ? "ice_bullet_%d.png" : "paodan_%d.png", level), start, radians)) return nullptr;

    bullet->level_ = level;
    bullet->trail_ = PooledParticle(ice ? "res/particle/ice_tail.plist" : "res/particle/nor_tail.plist");
    HSStatic::SetPolyShape(&bullet->shape_, mrFormat("hook_%d", level));
    return bullet;
}

BulletNode* BulletNode::NewTorpedo(Point start, float radians, Point target) {
    // The first torpedo wins when both are in use.
    const bool first = Player().getTorpedoNum1Using();
    if (!first && !Player().getTorpedoNum2Using()) return nullptr;
    auto* torpedo = Create<BulletNode>();
    if (!torpedo->Init(first ? "tin_fish.png" : "drop_tin_fish2.png", start, radians)) return nullptr;

    torpedo->type_ = kBulletTorpedo;
    torpedo->totalLength_ = Distance(start, target);
    torpedo->trail_ = PooledParticle("res/particle/torpedo_particle.plist");
    gAddChild(torpedo, torpedo->trail_, {torpedo->getWidth() / 2, 0}, kCentre, -1);
    return torpedo;
}

bool BulletNode::Init(const std::string& frameName, Point start, float radians) {
    SpriteFrame* frame = ResManager::NewSpriteFrame(frameName);
    if (!frame) return false;
    setFrame(frame);

    startPos_ = start;
    // Turns a course that points down into its opposite: -60 degrees becomes 120, up and to the
    // left.
    radians_ = radians < 0 ? radians + kPi : radians;
    // Scales with the screen width, so that a crossing takes equally long on each screen.
    moveSpeed_ = gStatic->getScreenW() * kSpeed / kSpeedDesignWidth;
    setPosition(start);
    // Straight up, 90 degrees, gives a rotation of 0.
    setRotation(90 - ToDegrees(radians_));
    return true;
}

bool BulletNode::RunLogic(float dt) {
    const float step = gDistanceAt(moveSpeed_, dt) * 3;
    // Counted before the test, so the arriving step is not flown: with a length of 100 and steps
    // of 30, the fourth call returns true with the torpedo at 90.
    if (type_ == kBulletTorpedo) curLength_ += step;
    if (hasArrived()) return true;

    setPosition(getPosition() + Direction(radians_) * step);
    // A torpedo's trail is its child and moves along by itself.
    if (type_ == kBulletCannon && trail_) trail_->setPosition(getPosition());
    return false;
}

bool BulletNode::IsInScreen() const {
    const Point half = getCentre();
    return getX() - half.x < gStatic->getScreenW() && getX() + half.x > 0 && getY() - half.y < gStatic->getScreenH() &&
           getY() + half.y > 0;
}

// The same angle as in `Init`, which keeps outline and picture aligned.
b2Transform BulletNode::GetTrans() const { return gPlaceOutline(getPosition(), 90 - ToDegrees(radians_)); }
