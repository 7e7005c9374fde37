/*
 * Draws a trail under a moving finger and recognises a swipe across a zone. The trail's pieces are
 * created on the first touch and afterwards only moved, until they are removed. The detector
 * carries two flags from one touch to the next, so it must see the movements in order.
 */
#include "scene/Swiping.h"

#include "nodes/MotionStreak.h"
#include "scene/Rules.h"
#include "scene/Stage.h"

namespace {

void ShowAt(Point point, PooledParticle& particles, const char* file, Node* scene, int z) {
    if (!particles) {
        particles = PooledParticle(file);
        scene->AddChild(particles, z);
    }
    if (!particles) return;
    particles->setScale(1);
    particles->setPosition(point);
}

}  // namespace

void SwipeTrail::Follow(Node* scene, const Touch& touch) {
    const Point point = scene->ToLocal(touch.location);
    if (!streak_) {
        streak_ = MotionStreak::New(0.2f, 8, 35, kWhite, "res/ui/strike.png");
        scene->AddChild(streak_, kEffectZ);
    }
    if (streak_) streak_->setPosition(point);
    ShowAt(point, fire_, "res/particle/fire_particle.plist", scene, kEffectZ + 1);
    ShowAt(point, smoke_, "res/particle/smoke_particle.plist", scene, kEffectZ - 1);
}

void SwipeTrail::Remove() {
    if (streak_) streak_->RemoveFromParent();
    streak_ = nullptr;
    smoke_.Reset();
    fire_.Reset();
}

bool SwipeDetector::Follow(const Node* zone, const Touch& touch) {
    if (!zone || !zone->getParent()) return false;

    const bool inside = gIsTouched(zone, touch);
    // Outside, inside, outside completes a swipe on the third touch. A finger that lands inside
    // has not entered, so leaving does not count.
    const bool completed = entered_ && !inside;
    entered_ = inside && (entered_ || wasOutside_);
    wasOutside_ = !inside;
    return completed;
}
