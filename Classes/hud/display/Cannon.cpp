/*
 * Runs the two cannons, normal and ice, which share one place on the bar and one level. A change
 * of level or kind goes through SetCannonLevel, which hides the cannon and starts a puff; the
 * puff's timed calls then redraw the cannon and mark it ready. GetCannon settles which cannon and
 * light are visible, and the "stop" animation redraws both cannons so that the hidden one keeps
 * the same level. The rest of the code keeps the lights climbing and handles the ice cannon's
 * guide and trial time.
 */
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "hud/guides/IceCannonGuiderLayer.h"
#include "scene/Rules.h"
#include "widgets/PooledParticle.h"

using namespace bottom_bar_tag;

namespace {

// Level 3 with "stop" gives the animation cannon_3_stop, one frame from the prefix cannon_3_;
// other actions take five frames. The name holds kind, level and action, so that each combination
// has its own cache entry.
Action CannonAnimation(bool ice, int level, const std::string& action) {
    const std::string name = mrFormat(ice ? "Icecannon_%d_%s" : "cannon_%d_%s", level, action.c_str());
    return Animate(
        CachedAnimation(name, mrFormat(ice ? "cannon_ice_%d_" : "cannon_%d_", level), action == "stop" ? 1 : 5));
}

}  // namespace

// More than a getter: each call also shows the cannon in use with its light and hides the other
// pair. SetCannonLevel hides the cannon and relies on a later call to bring it back.
Node* GameUI::GetCannon() {
    const bool ice = gIsUsingIce();
    for (const int tag : {kCannon, kNormalLight, kIceCannon, kIceLight}) {
        if (Node* node = FindInBottomBar(tag)) node->setVisible(ice == (tag == kIceCannon || tag == kIceLight));
    }
    return FindInBottomBar(ice ? kIceCannon : kCannon);
}

Node* GameUI::GetTheOtherCannon() const { return FindInBottomBar(gIsUsingIce() ? kCannon : kIceCannon); }

void GameUI::SetCannonBtnVisible(bool visible) {
    for (const int tag : {kMinus, kPlus}) {
        if (Node* button = FindInBottomBar(tag)) button->setVisible(visible);
    }
}

void GameUI::PulseLight(Node* light) {
    // One pulse lasts a second and ends in LightMove, which starts the next, so the light can move
    // while it is faded out.
    light->Run(Sequence(FadeIn(0.5f), FadeOut(0.5f), Call(this, &GameUI::LightMove)));
}

/// A light climbs behind its cannon in three steps and starts again.
void GameUI::LightMove(Node* light) {
    int& step = light->getTag() == kNormalLight ? cannon_.normalLightStep : cannon_.iceLightStep;
    // Steps 1 and 2 each raise the light by half its height and step 3 lowers it by the whole, so
    // three pulses end where they began. Each light counts its own steps.
    light->setY(light->getY() + light->getHeight() * (step == 3 ? -1 : 0.5f));
    step = step % 3 + 1;
    PulseLight(light);
}

void GameUI::SetCannonLevel(int level) {
    // The level is stored first because the puff's callback reads it back when it redraws the
    // cannon.
    Player().setCannonLevel(level);
    Node* cannon = GetCannon();
    if (!cannon) return;

    // Stays false until the puff has finished, 0.7 seconds later.
    cannon_.ready = false;
    cannon->setVisible(false);
    PlayChangeCannonAni(cannon);
}

void GameUI::PlayChangeCannonAni(Node* cannon) {
    Node* puff =
        PooledParticleNode::New(gIsUsingIce() ? "res/particle/ice_change.plist" : "res/particle/cannon_particle.plist");
    if (!puff) puff = Node::New();  // the change is timed by it
    Put(cannon->getParent(), puff, cannon->getPosition(), kCentre, cannon->getZ());
    // The calls run on the puff because PlayCannonAni stops all actions of the cannon. At 0.2
    // seconds the cannon is redrawn and shown; at 0.7 the puff itself is passed in.
    puff->Run(Sequence(Delay(0.2f), Call(this, [this, cannon] { ChangeCannonAnimationCallback(cannon); }), Delay(0.5f),
                       Call(this, &GameUI::ChangeCannonAnimationCallback)));
}

void GameUI::ChangeCannonAnimationCallback(Node* node) {
    // The tag tells the two calls apart: a cannon is redrawn, and any other node is the spent
    // puff.
    if (node->getTag() == kCannon || node->getTag() == kIceCannon) {
        PlayCannonAni(Player().getCannonLevel(), "stop");
        return;
    }
    cannon_.ready = true;
    node->RemoveFromParent();
}

/// This also ends its way back from a pull. A torpedo's launcher, on the other hand, puts it back itself.
void GameUI::StopCannon(Node* cannon) const {
    cannon->StopAllActions();
    if (!GetFireTorpedo() && !torpedoes_.moving) cannon->setPosition(cannon_.home);
}

// Plays an action on the cannon in use and returns false if there is none. `done` is called after
// the animation, and just when both it and `target` are given.
bool GameUI::PlayCannonAni(int level, const std::string& action, Object* target, std::function<void(Node*)> done) {
    Node* cannon = GetCannon();
    if (!cannon) return false;
    if (action == "stop") changeTheOtheCannon(level, action);

    StopCannon(cannon);
    cannon->Run(Sequence(CannonAnimation(gIsUsingIce(), level, action),
                         target && done ? CallWithNode(target, std::move(done)) : Action()));
    return true;
}

bool GameUI::changeTheOtheCannon(int level, const std::string& action) {
    Node* cannon = GetTheOtherCannon();
    if (!cannon) return false;

    StopCannon(cannon);
    cannon->Run(CannonAnimation(!gIsUsingIce(), level, action));
    return true;
}

void GameUI::changeToIceCannon() {
    // Without the right to use ice, the player is offered the recipe instead of the switch.
    if (Player().getCanUseIce() != 1) {
        goto_icecannon_exchange();
        return;
    }
    Player().setIsUsingIce(Player().getIsUsingIce() == 0 ? 1 : 0);
    // The level is unchanged; setting it again plays the puff and brings in the other cannon.
    SetCannonLevel(Player().getCannonLevel());
}

void GameUI::ShowIceGuide() {
    if (cannon_.iceGuide && cannon_.iceGuide->getParent()) return;
    if (Node* bar = getBottomBar())
        cannon_.iceGuide = Put(bar, IceCannonGuiderLayer::New(this), bar->getCentre(), kCentre, 4);
}

void GameUI::WithdrawIceGuide() {
    if (cannon_.iceGuide && cannon_.iceGuide->getParent()) cannon_.iceGuide->Close();
}

void GameUI::ShowTryingIceTimeConut() {
    Node* bar = getBottomBar();
    if (!bar) return;

    // An earlier plate is removed first, so that one node at most carries the tag kIceTrial.
    DeleteTyringIceTimeCount();
    Node* plate =
        Put(bar, Piece("ice_time_bg.png"), {bar->getWidth() / 4.3f, bar->getHeight() / 1.3f}, kCentre, 10, kIceTrial);
    counters_.iceTrial = Put(plate, DigitLabel::New("15", "res/ui/font/ice_time_num.png", 16, 24),
                             {plate->getWidth() / 1.4f, plate->getHeight() / 2.2f});
    UpdateTryingIceTimeConut(Player().getTryingIceTime());
}

void GameUI::UpdateTryingIceTimeConut(int secondsUsed) {
    constexpr int kTrialMinutes = kIceTrialSeconds / 60;
    // Shows the minutes left. Seconds used are cut to whole minutes, so 59 take nothing off and
    // 119 take off one.
    if (counters_.iceTrial) counters_.iceTrial->setText(mrFormat("%02d", kTrialMinutes - secondsUsed / 60));
}

void GameUI::DeleteTyringIceTimeCount() {
    if (Node* plate = FindInBottomBar(kIceTrial)) plate->RemoveFromParent();
}
