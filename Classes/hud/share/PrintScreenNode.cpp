/*
 * Photographs the owner as soon as the layer is set up, then shows the picture in a tilted frame.
 * A white flash covers the moment; when it has faded, its callback reveals the frame, saves the
 * file, swaps the live picture for the saved one and, if the save worked, adds the share button.
 * The path chosen in Init ties these steps together, since saving, reloading and sharing all use
 * it. Closing brings back what was hidden in the game scene.
 */
#include "hud/share/PrintScreenNode.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/EventManager.h"
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "mirel/JavaBridge.h"
#include "mirel/Luck.h"
#include "mirel/MRJson.h"
#include "nodes/RenderTexture.h"
#include "render/Image.h"
#include "scene/GameLayer.h"

namespace {

enum Tag { kFrameTag = 1, kPhotoTag = 2, kCloseTag = 5, kShareTag = 6 };

constexpr Size kFrameSize{404, 250};
constexpr float kBorder = 10;
// Subtracted from the layer's own touch priority to give that of its buttons.
constexpr int kButtonLead = 2;

constexpr const char* kSlogans[] = {
    "看到#碧浪行者#里的小鱼在你面前游来游去，作为碧浪行者的你还hold住吗？",
    "现在做什么都可能有生命危险，还是在家里玩#碧浪行者#最安全！",
    "想跟小美人鱼有个约会吗？就在＃碧浪行者＃！",
    "我有一个野心，那就是在2013年成为最棒的碧浪行者！",
    "玩#碧浪行者#就像人生，只要有耐心，天使地利人和统统可以等到~~",
    "#碧浪行者#升级就可以拿玩偶啦~还等什么呢？八级炮指日可待了！",
};

// Scales width and height separately, so proportions may change: a picture of 202 by 50 stretched
// to 404 by 250 gets the factors 2 and 5. A null node or one without width comes back as it is,
// which avoids a division by zero.
Node* Stretched(Node* node, Size size) {
    if (node && node->getWidth() > 0) node->setScale(size.width / node->getWidth(), size.height / node->getHeight());
    return node;
}

Size WindowSize() { return {gStatic->getScreenW(), gStatic->getScreenH()}; }

}  // namespace

PrintScreenNode* PrintScreenNode::New(Node* owner) { return Open(Create<PrintScreenNode>(), kKeepPrevious, owner); }

bool PrintScreenNode::Init(Node* owner) {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    owner_ = owner;
    // The time in milliseconds keeps pictures taken at different moments from overwriting each
    // other.
    filePath_ = gStatic->getPrintScreenPath() + std::to_string(NowMs()) + ".jpg";

    frame_ = Put(this, Node::New(kFrameSize), getCentre(), kCentre, 0, kFrameTag);
    frame_->setRotation(-7.1f);
    frame_->setVisible(false);
    Put(frame_, Stretched(Picture("SharedResources/white.png"), kFrameSize), {0, 0}, kBottomLeft, -1);
    Put(frame_,
        FrameButton("share_back.png", "share_back_down.png", getTouchProity() - kButtonLead, this,
                    &PrintScreenNode::ButtonCallback),
        {kFrameSize.width, kFrameSize.height}, kCentre, 2, kCloseTag);
    TakePicture();

    Node* flash = Put(this, Stretched(Piece("white.png"), WindowSize()), getCentre(), kCentre, kOverlayZ);
    flash->Run(Sequence(FadeOut(0.2f), Call(this, &PrintScreenNode::WhiteNodeCallback)));
    gPlayEffect("cam.mp3");
    return true;
}

void PrintScreenNode::TakePicture() {
    const Size window = WindowSize();
    texture_ = RenderTexture::New(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!texture_) return;

    auto* scene = dynamic_cast<GameLayer*>(owner_.get());
    // The scene's logic is off only while the capture runs. An owner that is not a GameLayer is
    // captured without this step.
    if (scene) scene->setPerformLogic(false);
    texture_->Capture(owner_);
    if (scene) scene->setPerformLogic(true);
    ShowPhoto(texture_->getSprite());
}

void PrintScreenNode::ShowPhoto(Sprite* photo) {
    if (!photo) return;
    // This runs once for the captured picture and again for the saved one, so the earlier photo
    // has to go first. The border leaves 384 by 230 of the 404 by 250 frame.
    frame_->RemoveChildByTag(kPhotoTag);
    Put(frame_, Stretched(photo, {kFrameSize.width - 2 * kBorder, kFrameSize.height - 2 * kBorder}), {kBorder, kBorder},
        kBottomLeft, 0, kPhotoTag);
}

void PrintScreenNode::WhiteNodeCallback(Node* flash) {
    flash->RemoveFromParent();
    frame_->setVisible(true);
    if (SaveScreenFile()) OfferSharing();
    setVisible(true);
}

// Gives false when there is no texture or the file cannot be written. The texture is let go in
// either case, as nothing needs it after this point.
bool PrintScreenNode::SaveScreenFile() {
    StopListening();
    const bool saved = texture_ && texture_->getImage().Save(filePath_);
    texture_ = nullptr;
    if (saved) ShowPhoto(Sprite::NewWithFile(filePath_));
    return saved;
}

void PrintScreenNode::OfferSharing() {
    const auto [w, h] = kFrameSize;
    // With a height of 250 the text stands about 5.4 above the frame's lower edge. The button
    // below is placed by its top edge at about 10.9, so most of it hangs out under the frame.
    Put(frame_, Frame(Localized("share_saved_text")), {w / 2, h * 5 / 230}, kBottomCentre, 3);
    Put(frame_, LocalizedButton("share", getTouchProity() - kButtonLead, this, &PrintScreenNode::ButtonCallback),
        {w / 2, h * 10 / 230}, kTopCentre, 1, kShareTag);
}

void PrintScreenNode::ButtonCallback(Node* sender) {
    if (!isVisible()) return;

    if (sender->getTag() == kShareTag) {
        const std::string slogan = kSlogans[gDrawBelow(std::ssize(kSlogans))];
        // The host receives a JSON array of two strings, the path first and the slogan second.
        mrCallJavaSimple("share", MRJson::ArrayOf(filePath_, slogan)->ToString());
    } else {
        ClickBack();
    }
}

bool PrintScreenNode::ClickBack() {
    if (auto* scene = dynamic_cast<GameLayer*>(owner_.get())) {
        // The flag is cleared once the bar is back, so the hud is restored a single time for each
        // photo taken from there.
        if (Player().getIsFromGaneUI()) {
            scene->getGameUI()->UpdateLock();
            scene->getGameUI()->ShowBar();
            Player().setIsFromGaneUI(false);
        }
        if (Node* hidden = scene->getChildByTag(kHiddenFromPhotoTag)) hidden->setVisible(true);
    }
    return BaseLayer::ClickBack();
}

void PrintScreenNode::onEnter() {
    BaseLayer::onEnter();
    Events().Post(kEventPrintScreenOpened);
    Events().Register(kEventEnterForeground, this, &PrintScreenNode::EventCallback);
    Events().Register(kEventEnterBackground, this, &PrintScreenNode::EventCallback);
}

void PrintScreenNode::onExit() {
    BaseLayer::onExit();
    Events().Post(kEventPrintScreenClosed);
    // Needed when the layer leaves before the flash has faded; otherwise SaveScreenFile has
    // already unregistered both events.
    StopListening();
}

void PrintScreenNode::StopListening() {
    Events().Unregister(kEventEnterForeground, this);
    Events().Unregister(kEventEnterBackground, this);
}

// Going to the background or coming back changes nothing here; it only leaves a trace in the log.
void PrintScreenNode::EventCallback(Object* /*event*/) {
    LogDebug("this is PrintScreenNode::EventCallback():1");
    LogDebug("this is PrintScreenNode::EventCallback():2");
}
