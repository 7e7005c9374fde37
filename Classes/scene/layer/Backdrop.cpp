// The picture behind the fish, and the curtain of bubbles that hides a change of multiplier.
#include "hud/GameUI.h"
#include "render/Texture.h"
#include "scene/Effects.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "widgets/Factories.h"
#include "widgets/Grid.h"
#include "widgets/Shorthand.h"

namespace {

/// Plants are placed from the top-left corner of a picture of this size.
constexpr Size kReefSize{1024, 720};

struct Plant {
    const char* name;
    Point root;
    float scale;
};

constexpr Plant kPlants[] = {{"haidi_aquatic_1", {193, 230}, 1},    {"haidi_aquatic_2", {1072, 256}, 0.7f},
                             {"haidi_aquatic_5", {849, 720}, 0.7f}, {"haidi_aquatic_4", {126, 720}, 0.7f},
                             {"haidi_aquatic_3", {99, 410}, 0.7f},  {"haidi_coral_3", {450, 480}, 0.7f}};

void Decorate(Node* reef) {
    const float w = reef->getWidth();
    const float h = reef->getHeight();
    for (const Plant& plant : kPlants) {
        const Point root = Grid(reef, kReefSize).FromTop(plant.root.x, plant.root.y);
        if (Sprite* sprite = Put(reef, gNewSpriteWithFrames(plant.name, 9, 0.2f), root, kBottomCentre)) {
            sprite->setScale(plant.scale);
        }
    }
    for (const Point vent : {Point{w / 5, h / 1.5}, Point{w / 1.2, h / 4}})
        gAddParticles(reef, "logo_pao", vent, 0, 0.95f);
    gAddChild(reef, gNewSpriteWithFrames("pearl", 6, 0.2f), {w / 1.26, h / 1.45});
}

}  // namespace

void GameLayer::CreateBackImageNames() {
    const float aspect = gStatic->getScreenW() / gStatic->getScreenH();
    // A strip more than about twelve times as wide as it is high takes the smaller pair.
    const float fromNarrow = std::min(10.0f, std::abs(aspect - 800.0f / 480));
    const std::string size = fromNarrow > std::abs(aspect - 1280.0f / 720) ? "1280x720" : "800x480";
    backdrop_.names = {size + "-1.jpg", size + "-2.jpg"};
}

void GameLayer::ChangeBackground() {
    RemoveChildByTag(kBackgroundTag);
    TextureCache::Get().DropUnused();

    int index = 0;
    do {
        index = gDrawBelow(static_cast<int>(backdrop_.names.size()));
    } while (backdrop_.names[index] == backdrop_.current);
    backdrop_.current = backdrop_.names[index];

    Sprite* picture =
        Put(this, Picture("SharedResources/" + backdrop_.current), getCentre(), kCentre, kBackgroundZ, kBackgroundTag);
    if (!picture) return;
    if (index == 0) Decorate(picture);
    picture->setScale(picture->getContentSize().CoverScale(getContentSize()));
}

Node* GameLayer::AddBubbles(Node* parent) {
    // The bubbles cross a window of the measured width; a wider one takes them larger and farther, so that they
    // still cover it.
    const float scale = ParticleManager::kScale * gStatic->getWidening();
    return gAddParticles(parent, "pao_particle", {getWidth(), getHeight() / 2}, kEffectZ, scale);
}

void GameLayer::MakePaoPao() {
    multiplier_.changing = true;
    hud_->DisableToredoReady();
    if (Sprite* cover = Put(this, Frame("blue_bottom.png"), getCentre(), kCentre, kCurtainZ, kCurtainTag)) {
        cover->setScale(100);
        cover->Run(Sequence(FadeIn(1), Call(this, &GameLayer::ToReleaseBox)));
    }
    if (Node* bubbles = AddBubbles(this)) bubbles->setTag(kCurtainBubblesTag);
}

void GameLayer::ReleasePaopao() {
    multiplier_.forced = multiplier_.changing = false;
    Player().setScoreTimes(multiplier_.shown);
    hud_->UpdateTorpedoNode();
    MakeTreasureBox();

    if (auto* bubbles = getChildByTag<PooledParticleNode>(kCurtainBubblesTag)) {
        bubbles->getParticle()->Stop();
        bubbles->Run(Sequence(Delay(1), Call(this, &GameLayer::PaoPaoMoveOver)));
    }
    if (Node* cover = getChildByTag(kCurtainTag))
        cover->Run(Sequence(FadeOut(0.5f), Call(this, &GameLayer::BackFadeOver)));
}

void GameLayer::PaoPaoMoveOver(Node* bubbles) { bubbles->RemoveFromParent(); }
