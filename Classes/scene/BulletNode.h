#pragma once

#include <box2d/b2_polygon_shape.h>

#include "Prelude.h"
#include "nodes/Sprite.h"
#include "widgets/PooledParticle.h"

enum BulletNodeType { kBulletCannon, kBulletTorpedo };

/// A shot on its way up the screen: a bullet, which flies until it touches a fish, or a torpedo, which flies to its
/// target. `radians` is the slope of its course, between -90 and 90 degrees; it always flies the upward way.
class BulletNode : public Sprite {
public:
    /// Both are null when the picture is missing, as a torpedo's is while none is armed.
    static BulletNode* New(Point start, float radians, int level);
    static BulletNode* NewTorpedo(Point start, float radians, Point target);

    /// Flies for a frame. True once a torpedo has arrived.
    bool RunLogic(float dt);
    bool IsInScreen() const;
    /// Where the outline stands.
    b2Transform GetTrans() const;

    Point getStartPos() const { return startPos_; }
    /// The cannon's; 0 for a torpedo.
    int getLevel() const { return level_; }
    /// The course, counter-clockwise from the +x axis.
    float getRadians() const { return radians_; }
    float getMoveSpeed() const { return moveSpeed_; }
    /// Null for a torpedo.
    const b2PolygonShape* getShape() const { return type_ == kBulletCannon ? &shape_ : nullptr; }
    BulletNodeType getType() const { return type_; }
    float getTotalLength() const { return totalLength_; }
    float getCurLength() const { return curLength_; }
    bool hasArrived() const { return type_ == kBulletTorpedo && curLength_ >= totalLength_; }
    /// A torpedo carries its trail; a bullet's is for the caller to add beside it.
    ParticleSystem* getTrail() const { return trail_; }

private:
    bool Init(const std::string& frameName, Point start, float radians);

    PooledParticle trail_;
    Point startPos_;
    int level_ = 0;
    float radians_ = 0;
    float moveSpeed_ = 0;
    b2PolygonShape shape_;
    BulletNodeType type_ = kBulletCannon;
    float totalLength_ = 0;
    float curLength_ = 0;
};
