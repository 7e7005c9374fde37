/*
 * Plays a short celebration on a layer that is built once and reused. `Init` builds the coin, its
 * amount and its lights, and `NewTwinkle` records each light with its animation. A showing starts
 * with `Reset`, which sets the amount, clears away a running showing and takes the layer off its
 * parent. The caller then adds it again, and a moment later `DelayStart` sets lights, sparkles,
 * particles and sound going. `Quit` ends it after `kShowSeconds`.
 */
#include "scene/ManyGoldLayer.h"

#include "render/Animation.h"
#include "scene/Rules.h"
#include "widgets/Grid.h"
#include "widgets/Shorthand.h"

namespace {

/// Below every real screen's, which tells the layer stack that this one takes no touches.
constexpr int kNoTouchPriority = 1;
// Marks the sparkles, so that `DelayStart` can find and remove those that an earlier showing left
// behind.
constexpr int kSparkleTag = 100;
constexpr float kShowSeconds = 5;

/// The lights are placed from the top-left corner of a coin of this size.
constexpr Size kCoinSize{242, 105};

struct CoinLight {
    // Picks the two frames, as 3 does "coin_light_3.png" and "coin_light_3a.png".
    int number;
    Point place;
};

constexpr CoinLight kCoinLights[] = {{1, {30, 60}},  {2, {76, 64}},   {3, {85, 59}},  {4, {118, 47}},
                                     {5, {75, 49}},  {6, {179, 53}},  {7, {137, 52}}, {8, {131, 64}},
                                     {9, {146, 69}}, {10, {199, 56}}, {2, {76, 64}}};

}  // namespace

ManyGoldLayer::ManyGoldLayer(int amount) : BaseLayer(kNoTouchPriority), amount_(amount) {}

ManyGoldLayer* ManyGoldLayer::New(int amount) {
    auto* layer = Create<ManyGoldLayer>(amount);
    return layer->Init() ? layer : nullptr;
}

bool ManyGoldLayer::Init() {
    BaseLayer::Init(kNoMask, kPassTouches, kDesignSized);
    AddCoin();
    const Point top{getWidth() / 2, getHeight()};
    topLights_ = {Put(this, Frame("toplight.png"), top, kTopCentre),
                  Put(this, Frame("toplight.png"), top + Point{getWidth() / 10, 0}, kTopCentre)};
    return true;
}

void ManyGoldLayer::AddCoin() {
    Sprite* front = Put(this, Frame("coin_front.png"), getCentre());
    // Without the front there is no amount label either, which is why `Reset` checks for it.
    if (!front) return;
    const auto addLight = [front, grid = Grid(front, kCoinSize)](Node* light, Point place) {
        gAddChild(front, light, grid.FromTop(place.x, place.y), kBottomLeft);
    };
    for (const CoinLight& light : kCoinLights) addLight(NewCoinLight(light.number), light.place);
    addLight(NewCoinBigNode("coin_light_big_"), {39, 45});
    addLight(NewCoinBigNode("coin_light_back_"), {49, 32});

    Sprite* back = Put(this, Frame("coin_back.png"), getCentre() + Point{0, front->getHeight() / 2}, kTopCentre, -1);
    if (!back) return;
    amountLabel_ =
        Put(back, Digits(amount_, "res/ui/manygold/coin_number.png", {80, 158}), back->getCentre(), kBottomCentre);
    if (!amountLabel_) return;
    // The label is anchored at its bottom edge, so adding its height gives the top edge.
    const Point aboveAmount = amountLabel_->getPosition() + Point{0, amountLabel_->getHeight()};
    if (Sprite* glow = Put(back, Frame("coin_back_light.png"), aboveAmount, kCentre, -1)) {
        // About 0.456 and 0.529, a little off the centre. The `.0` matters: divided as integers,
        // both would be 0.
        glow->setAnchor({99.0 / 217, 90.0 / 170});
    }
}

Sprite* ManyGoldLayer::NewCoinLight(int number) { return NewTwinkle(mrFormat("coin_light_%d", number), 0.1f); }

Sprite* ManyGoldLayer::NewCoinBigNode(const std::string& prefix) { return NewTwinkle(prefix + "1", 0.5f); }

Sprite* ManyGoldLayer::NewTwinkle(const std::string& stem, float secondsPerFrame) {
    auto* frames = Animation::New(secondsPerFrame);
    frames->AddFrame(ResManager::NewSpriteFrame(stem + ".png"));
    frames->AddFrame(ResManager::NewSpriteFrame(stem + "a.png"));
    if (frames->getFrames().empty()) return nullptr;
    // The light rests on the last frame added until `DelayStart` animates it. The animation is
    // kept beside it because each showing builds a new endless action from it.
    return twinkles_.emplace_back(Twinkle{Sprite::NewWithFrame(frames->getFrames().back()), frames}).light;
}

void ManyGoldLayer::Reset(int amount) {
    amount_ = amount;
    if (amountLabel_) amountLabel_->setText(std::to_string(amount));

    // Both timers of the running showing must go, or its `Quit` would cut the new one short: after
    // a restart at 3 seconds it would come 2 seconds later. The layer is still on the stack, so it
    // is not pushed again. Nor is it when a second call comes before `DelayStart` and the layer
    // already has a parent.
    if (started_) {
        Unschedule(&ManyGoldLayer::UpdateRandomLight);
        Unschedule(&ManyGoldLayer::Quit);
        coinFlower_.Reset();
    } else if (!getParent()) {
        gStatic->PushLayer(this, kKeepPrevious);
        setVisible(true);  // it may have ended under a screen that hid it
    }
    RemoveFromParent(false);

    // Empty at the first showing and after `Quit` or a restart; a system still waiting for
    // `DelayStart` is used as it is.
    if (!coinFlower_) coinFlower_ = PooledParticle("res/particle/coin_flower.plist");
    ScheduleOnce(&ManyGoldLayer::DelayStart, 0.1f);
}

void ManyGoldLayer::DelayStart() {
    started_ = true;
    gAddChild(this, coinFlower_, {getWidth() / 2, getHeight() * 2 / 3}, kBottomCentre);
    Schedule(&ManyGoldLayer::UpdateRandomLight, 0.2f);
    ScheduleOnce(&ManyGoldLayer::Quit, kShowSeconds);
    gPlayEffect("Fx11205_win.mp3", false, kFanfarePriority);

    StopAllActions();
    ShowTopLight();
    for (const Twinkle& twinkle : twinkles_) {
        // The endless action of the last showing has to stop first, or two would run on the same
        // light.
        twinkle.light->StopAllActions();
        twinkle.light->Run(Forever(Animate(twinkle.frames)));
    }
    while (Node* leftOver = getChildByTag(kSparkleTag)) RemoveChild(leftOver);
}

void ManyGoldLayer::ShowTopLight() {
    const Action dim = FadeTo(0.3f, 76);
    const Action brighten = FadeTo(0.3f, 255);
    for (Node* light : topLights_) {
        if (!light) continue;
        light->StopAllActions();
        // The two lights run the same steps in opposite order, so one dims while the other
        // brightens, in a loop of 0.6 seconds.
        light->Run(Forever(light == topLights_.front() ? Sequence(dim, brighten) : Sequence(brighten, dim)));
    }
}

void ManyGoldLayer::UpdateRandomLight() {
    // In a layer 800 wide the draw is below 720 and shifted by 80, which keeps the left tenth
    // free; the height is treated alike.
    const Point place{getWidth() / 10 + gDrawBelow(static_cast<int>(getWidth() * 9 / 10)),
                      getHeight() / 10 + gDrawBelow(static_cast<int>(getHeight() * 9 / 10))};
    Sprite* sparkle = Put(this, Frame("manygold_light.png"), place, kCentre, 0, kSparkleTag);
    if (!sparkle) return;
    sparkle->setScale(0.6f);
    // A sparkle lasts 0.5 seconds and a new one comes every 0.2, so two or three are seen at a
    // time.
    sparkle->Run(Sequence(FadeOut(0.5f), Call(this, &ManyGoldLayer::RandomLightCallback)));
}

void ManyGoldLayer::RandomLightCallback(Node* sparkle) { sparkle->RemoveFromParent(); }

void ManyGoldLayer::Quit() {
    coinFlower_.Reset();
    // Cleared so that the next `Reset` does not take this showing for a running one and can push
    // the layer again.
    started_ = false;
    QuitCallback();
}
