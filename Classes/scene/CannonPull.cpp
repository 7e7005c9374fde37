/*
 * Turns the upward travel of a touch into the height of the cannon, which the caller passes in
 * along with its resting place.
 */
#include "scene/CannonPull.h"

#include "actions/Actions.h"
#include "nodes/Node.h"

namespace {

constexpr float kHighestPull = 40;
constexpr float kPullThatSwaps = 20;
constexpr float kReturnSeconds = 0.1f;

}  // namespace

void CannonPull::Begin(const Touch& touch) {
    active_ = true;
    startY_ = highestY_ = touch.location.y;
}

void CannonPull::Follow(const Touch& touch, Node* cannon, Point home) {
    const float y = touch.location.y;
    if (!active_ || y < highestY_) return;
    // From a start at 100, a touch at 130 lifts the cannon by 30; at 145 it stops at 40 above
    // home.
    cannon->setY(y - startY_ > kHighestPull ? home.y + kHighestPull : cannon->getY() + (y - highestY_));
    highestY_ = y;
}

bool CannonPull::IsFarEnough(const Node* cannon, Point home) { return cannon->getY() >= home.y + kPullThatSwaps; }

void CannonPull::SendHome(Node* cannon, Point home) { cannon->Run(MoveTo(kReturnSeconds, home)); }
