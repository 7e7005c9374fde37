// The ice that grows over a slowed fish, and shatters when the fish is caught in it.
#include "actions/Actions.h"
#include "mirel/Placement.h"
#include "mirel/Strings.h"
#include "nodes/Sprite.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "scene/fish/Fish.h"
#include "scene/fish/FishNode.h"

namespace {

/// In a window this wide the shards have their natural size.
constexpr float kShatterDesignWidth = 1280;
constexpr int kPieceZ = 10;
constexpr int kPieceTag = 3;

int AnyPiece() { return 1 + gDrawBelow(19); }
Sprite* NewPiece(int picture) { return Sprite::NewWithFrameName(mrFormat("gun_eff_ice_%d.png", picture)); }

bool IsShark(int look) { return look == kShark || look == kGoldShark; }
bool IsSmall(int look) { return look == kDamselfish || look == kCardinalfish || look == kClownfish || look == kTang; }

/// A cover that spreads in rings.
struct Rings {
    // For a fish of 80 by 40, {0.125, 0.25} puts the centre at (10, 10) from the view's origin.
    Point centre;  ///< as shares of the fish's size
    float scale;
    float spacing;
    int opacity = 125;
};

Rings RingsFor(int look) {
    switch (look) {
        case kPufferfish: return {{0.125, 0.25}, 0.5f, 14, 100};
        case kLionfish: return {{0.125, 0.25}, 0.6f, 20};
        case kJellyfish: return {{0.125, 0.25}, 0.8f, 30};
        case kTurtle: return {{0, 0.125}, 0.8f, 30};
        case kManta:
        case kGoldManta: return {{0.2, 0.1}, 0.7f, 18};
        default: return {{0, 0.125}, 1, 30};
    }
}

// How a broken cover flies apart: the angle between pieces, the distance each travels, its
// starting scale, and the factor that scale is multiplied by on the way.
struct Shatter {
    int degreesApart;
    float radius;
    float scale;
    float shrink;
};

Shatter ShatterFor(int look, Size size) {
    if (look == kLadyFish) return {10, 2 * size.width, 1, 0.8f};
    if (IsShark(look)) return {10, 1.5f * size.height, 1, 0.8f};
    if (IsSmall(look)) return {60, 2 * size.width, 0.7f, 0.5f};
    return {36, 2 * size.width, 1, 0.3f};
}

Point Towards(int degrees) { return Direction(ToRadians(static_cast<float>(degrees))); }

}  // namespace

// Small fish are covered at once; the others grow their ice through timers that stop themselves.
// Setting the shown flag keeps RunLogic from starting them again.
void FishNode::LayIceCover() {
    const int look = fish_->getLook();
    if (look == kLadyFish) {
        Schedule(&FishNode::LadyFishIcePiece, 0.05f);
    } else if (IsShark(look)) {
        Schedule(&FishNode::SharkIcePieceRight, 0.05f);
        // Only this timer advances iceStep_; the one for the right side reads it, so the two must
        // run together.
        Schedule(&FishNode::SharkIcePieceLeft, 0.02f);
        Schedule(&FishNode::SharkIcePieceUp, 0.05f);
    } else if (IsSmall(look)) {
        SmallFishIcePicec();
    } else {
        Schedule(&FishNode::RoundFishIcePiece, 0.1f);
    }
    fish_->setIceShown(true);
}

void FishNode::RemoveIceCover() {
    // The counters return to zero even when there is no cover, so the next one grows from the
    // centre.
    iceStep_ = iceRise_ = 0;
    if (iceCover_->getChildren().empty()) return;
    iceCover_->RemoveAllChildren();
    // The ice may end before the cover is complete, and a timer left running would go on adding
    // pieces.
    UnscheduleAll();
}

Node* FishNode::AddIcePiece(int picture, Point position, float scale, int opacity) {
    Sprite* piece = Put(iceCover_, NewPiece(picture), position, kCentre, kPieceZ, kPieceTag);
    if (!piece) return nullptr;
    piece->setScale(scale);
    piece->setOpacity(static_cast<std::uint8_t>(opacity));
    return piece;
}

// Lays the same picture on both sides, moving outwards by 10. At a width of 300 the last pair lies
// at 100, since the next step of 110 exceeds a third of the width.
void FishNode::LadyFishIcePiece() {
    const int picture = AnyPiece();
    for (const float x : {iceStep_, -iceStep_}) AddIcePiece(picture, {x, 0.2f * getHeight()}, 0.8f);
    iceStep_ += 10;
    if (iceStep_ > getWidth() / 3) Unschedule(&FishNode::LadyFishIcePiece);
}

void FishNode::SharkIcePieceRight() {
    for (const int y : {-30, 0, 30}) AddIcePiece(AnyPiece(), {0.2f * getWidth() + iceStep_, y}, 1.2f);
    // The left side spreads to more than half the width, well past this limit, so this timer also
    // comes to its end.
    if (iceStep_ > getWidth() / 5) Unschedule(&FishNode::SharkIcePieceRight);
}

// At a width of 360 the limit is 200: pieces lie 0 to 196 back from the start, and the step to 210
// ends the spread.
void FishNode::SharkIcePieceLeft() {
    AddIcePiece(AnyPiece(), {0.2f * getWidth() - iceStep_, 0}, 1.3f);
    iceStep_ += 14;
    if (iceStep_ > getWidth() / 1.8f) Unschedule(&FishNode::SharkIcePieceLeft);
}

// Starting from 0, the rise takes the values 0, 20 and 40, giving rows at 40, 60 and 80 above and
// below. Each row sits further back by half its rise.
void FishNode::SharkIcePieceUp() {
    for (const float y : {iceRise_ + 40, -iceRise_ - 40}) {
        for (const float share : {0.15f, 0.4f}) AddIcePiece(AnyPiece(), {share * getWidth() - iceRise_ / 2, y}, 1.2f);
    }
    iceRise_ += 20;
    if (iceRise_ > 45) Unschedule(&FishNode::SharkIcePieceUp);
}

void FishNode::SmallFishIcePicec() {
    Node* piece = AddIcePiece(1, {0.125f * getWidth(), 0.25f * getHeight()}, 1);
    // Stretches the one piece to the fish's full width and 0.6 of its height.
    if (piece) piece->setScale(getWidth() / piece->getWidth(), 0.6f * getHeight() / piece->getHeight());
}

// The first call lays one denser piece in the centre, and later calls lay rings of ten. A turtle
// 200 high gets rings at 30 and 60; the next step, 90, exceeds a third of its height and stops the
// timer.
void FishNode::RoundFishIcePiece() {
    const Rings rings = RingsFor(fish_->getLook());
    const Point centre{rings.centre.x * getWidth(), rings.centre.y * getHeight()};
    if (iceStep_ == 0) {
        AddIcePiece(AnyPiece(), centre, rings.scale, 180);
    } else {
        for (int degrees = 0; degrees < 360; degrees += 36) {
            AddIcePiece(AnyPiece(), centre + Towards(degrees) * iceStep_, rings.scale, rings.opacity);
        }
    }
    iceStep_ += rings.spacing;
    if (iceStep_ > getHeight() / 3) Unschedule(&FishNode::RoundFishIcePiece);
}

void FishNode::CaptureByIce() {
    const Shatter shatter = ShatterFor(fish_->getLook(), getContentSize());
    const float scale = gStatic->getScreenW() / kShatterDesignWidth * shatter.scale;
    for (int degrees = 0; degrees <= 360; degrees += shatter.degreesApart) {
        // The pieces belong to the layer, because this view is removed right after the shatter and
        // would take its children along.
        Sprite* piece = Put(layer_, NewPiece(AnyPiece()), getPosition());
        if (!piece) continue;
        piece->setScale(scale);
        piece->Run(Sequence(MoveBy(0.5f, Towards(degrees) * shatter.radius), Call(this, &FishNode::CaptureOver)));
        piece->Run(Together(ScaleTo(0.5f, scale * shatter.shrink), FadeOut(0.6f)));
    }
}

void FishNode::CaptureOver(Node* piece) { piece->RemoveFromParent(); }
