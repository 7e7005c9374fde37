/*
 * Shows a fish's model on screen and turns its state changes into animations, ice and payment.
 * Every step first brings the ice and the animation in line with the model, then advances the
 * model and copies its position and heading. A catch plays its capture animation, whose callback
 * pays out and removes the view. A fish that reaches the end of its track uncaught goes to the
 * layer's cache instead, from where it can be sent on a new run.
 */
#include "scene/fish/FishNode.h"

#include <algorithm>

#include "actions/Actions.h"
#include "base/Log.h"
#include "data/FishBase.h"
#include "data/GlobalData.h"
#include "mirel/Check.h"
#include "nodes/Sprite.h"
#include "render/Animation.h"
#include "render/SpriteFrame.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "scene/fish/Fish.h"

namespace {

constexpr int kBodyTag = 1;
constexpr int kIceCoverTag = 3;
constexpr int kIceCoverZ = 5;
constexpr int kForever = 0;

// A returned list is never empty, so callers may take its first name.
const std::vector<std::string>* FrameNames(const std::string& action, const std::string& fishId) {
    const auto& table = Tables().getFishAnimations();
    if (const auto fish = table.find(fishId); fish != table.end()) {
        const auto names = fish->second.find(action);
        if (names != fish->second.end() && !names->second.empty()) return &names->second;
    }
    LogError("FishNode::PlayAnimation(): action is %s", action.c_str());
    return nullptr;
}

}  // namespace

Animation* gGetFishAnimation(const std::string& action, float delay, const std::string& fishId, Size& frameSize) {
    const auto* names = FrameNames(action, fishId);
    if (!names) return nullptr;

    auto* animation = Animation::New(delay);
    SpriteFrame* frame = nullptr;
    for (const std::string& name : *names) {
        frame = FrameCache::Get().Find(name);
        animation->AddFrame(frame);
    }
    // The caller's size stays as it was when there are no frames.
    if (frame) frameSize = frame->getSize();
    return animation;
}

Sprite* FishNode::GetSpriteWithAction(const std::string& action, const std::string& fishId) {
    const auto* names = FrameNames(action, fishId);
    return names ? Sprite::NewWithFrameName(names->front()) : nullptr;
}

FishNode* FishNode::New(Fish* fish, GameLayer* layer) {
    auto* view = Create<FishNode>();
    return view->Init(fish, layer) ? view : nullptr;
}

bool FishNode::Init(Fish* fish, GameLayer* layer) {
    if (!MR_CHECK(fish)) return false;
    fish_ = fish;
    layer_ = layer;
    iceCover_ = SpriteBatch::New("res/texture/gun_eff.pvr.ccz");
    // Without the texture a plain node takes its place, since later code uses the cover without
    // checking it.
    if (!iceCover_) iceCover_ = Node::New();
    AddChild(iceCover_, kIceCoverZ, kIceCoverTag);
    setScale(gSeaScale());
    StartSwimming();
    return true;
}

bool FishNode::Init(Path* path, float speed) {
    // Resetting the model comes first: it clears the ice flags and sets the position that
    // StartSwimming reads.
    fish_->Init(path, speed);
    RemoveIceCover();
    StartSwimming();
    return true;
}

void FishNode::StartSwimming() {
    PlayAnimation("move", false, kForever, 0.2f);
    setPosition(fish_->getCurPos());
}

/// A fish without the frames keeps the look that it has, and a catch is paid all the same.
void FishNode::PlayAnimation(const std::string& action, bool withCallback, int times, float delay) {
    Size frameSize = getContentSize();
    Animation* animation = gGetFishAnimation(action, delay, fish_->getFishId(), frameSize);
    Sprite* sprite = animation ? GetSpriteWithAction(action, fish_->getFishId()) : nullptr;
    if (!sprite) {
        if (withCallback) Run(Call(this, &FishNode::PlayAniCallBack));
        return;
    }

    Action play = times > kForever ? Repeat(Animate(animation), times) : Forever(Animate(animation));
    sprite->Run(withCallback ? Sequence(std::move(play), Call(this, &FishNode::PlayAniCallBack)) : std::move(play));
    RemoveChild(body_);
    body_ = sprite;
    AddChild(body_, 0, kBodyTag);
    setContentSize(frameSize);
}

void FishNode::RunLogic(float dt, bool fast) {
    if (fish_->getIced() && !fish_->getIceShown()) LayIceCover();
    // The model clears its shown flag when the ice runs out, which brings the cover down here on
    // the next step.
    if (!fish_->getIceShown()) RemoveIceCover();
    // This must precede the model's step, which relies on the current state to freeze a caught
    // fish and to time a defence.
    if (fish_->getNextState() != fish_->getState()) ShowNextState();

    fish_->RunLogic(dt, fast);
    // A caught fish stays even at the end of its track, because its animation's callback still has
    // to pay.
    if (fish_->HasLeft() && fish_->getState() != kFishCaught) {
        layer_->AddCacheFish(this);
        RemoveFromParent();
    }

    setPosition(fish_->getCurPos());
    // The model's angles run counter-clockwise and the nodes' the other way. Only the children
    // turn, so the view's own box stays upright.
    iceCover_->setRotation(-fish_->getRotate());
    if (body_) body_->setRotation(-fish_->getRotate());
}

void FishNode::ShowNextState() {
    const int defence = fish_->getFishBase()->getDefenceType();
    switch (fish_->getNextState()) {
        case kFishSwimming: PlayAnimation("move", false, kForever, 0.2f); break;
        case kFishCaught:
            // With four frames, an iced catch struggles once for 1.6 seconds and a free one twice
            // for 0.8 seconds in all.
            PlayAnimation("capture", true, fish_->getIced() ? 1 : 2, fish_->getIced() ? 0.4f : 0.1f);
            break;
        case kFishDefending:
            // A fish that merely flees keeps its swimming animation, but its state still changes
            // below, which lets the defence timer run.
            if (defence != kDefenceDodge && defence != kDefenceHide) break;
            PlayAnimation("defence", false, 1,
                          defence == kDefenceDodge && fish_->getLook() == kGoldShark ? 0.1f : 0.2f);
            break;
    }
    fish_->setState(fish_->getNextState());
}

bool FishNode::IsNeedDelete() const { return fish_->HasLeft() || fish_->getState() == kFishCaught; }

void FishNode::visit() {
    const Rect& screen = gStatic->getScreenRect();
    const float left = getX() - getAnchor().x * getWidth();
    const float bottom = getY() - getAnchor().y * getHeight();
    // A view 100 wide with its anchor at 0.5 and a screen edge at 1280 stops being drawn once x
    // passes 1430.
    if (left - getWidth() / 2 > screen.getMaxX() + 50 || left + getWidth() < screen.origin.x) return;
    if (bottom > screen.getMaxY() + 40 || bottom + getHeight() < screen.origin.y - 40) return;
    Node::visit();
}

void FishNode::PlayAniCallBack() {
    // A new run puts the fish back to swimming, so a callback that arrives after that pays
    // nothing.
    if (fish_->getState() != kFishCaught) return;

    // The big fish's chest replaces the usual gold, and this view does not go to the cache.
    if (layer_->TakeBigFishChest()) {
        layer_->DropTreasureBox(getPosition() - Point{getWidth() / 2, 0}, kRichChest, 1);
    } else {
        PayOut();
        if (fish_->getIced()) CaptureByIce();
        layer_->AddCacheFish(this);
    }
    RemoveFromParent();
}

void FishNode::PayOut() {
    const int multiplier = fish_->getCapturedState();
    layer_->AddGoldInfo(getPosition(), fish_->GetGold() * static_cast<float>(multiplier), !fish_->getByTorpedo(),
                        multiplier);

    if (fish_->getSpecial()) {
        // Keeps the box within reach: on a layer 1280 wide, a fish at 1300 drops it at 1240. The
        // layer must be at least 80 wide and 160 high, as std::clamp needs ordered bounds.
        const Point place{std::clamp(getX(), 40.0f, layer_->getWidth() - 40),
                          std::clamp(getY(), 100.0f, layer_->getHeight() - 60)};
        layer_->DropTreasureBox(place, fish_->getFishBase()->getTreasureBoxId(), multiplier);
    } else if (fish_->getLook() == kLadyFish) {
        const Point side{getWidth() / 2, 0};
        layer_->DropTreasureBox(getPosition() - side, kRichChest, multiplier);
        layer_->DropTreasureBox(getPosition() + side, kRichChest, multiplier);
    }
}
