/*
 * Reads the running game for the scripted players: which screens are open, where a picture can be
 * touched, what stands in the way of play, and the whole state as JSON. There are two sources, the
 * running scene with its first child as the fishing scene, and the layer stack in gStatic; either
 * may be absent, and the functions that start from them check for that. ObstacleToPlay compares
 * the two, since a screen can be gone from the stack and still hang in the scene. The functions
 * change nothing in the game, so they can be called between frames in any order.
 */
#include "playing/Sight.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/Log.h"
#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "hud/GameUI.h"
#include "mirel/MRJson.h"
#include "nodes/Layer.h"
#include "nodes/Sprite.h"
#include "platform/Director.h"
#include "render/Renderer.h"
#include "scene/GameLayer.h"
#include "scene/ManyGoldLayer.h"
#include "scene/Rules.h"
#include "stage/Search.h"
#include "widgets/ParticleManager.h"
#include "widgets/WHLayer.h"

using mirel::MRJson;

namespace playtest {
namespace {

// The reference lets typeid see the object's real class, not the declared one. The demangled text
// is allocated with malloc, hence the deleter; the returned string is a copy made before it is
// freed.
std::string ClassName(const Object& object) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

// Zero counts are dropped, so that an item used up and one never owned look alike: {3: 2, 5: 0}
// becomes {"3": 2}.
MRJson* CountsById(const std::map<int, int>& counts) {
    MRJson* json = MRJson::NewObject();
    for (const auto& [id, count] : counts) {
        if (count != 0) json->Set(std::to_string(id), MRJson::NewNumber(count));
    }
    return json;
}

/// A screen anywhere below `node`, visible or not.
const Node* FindScreenIn(const Node& node) {
    for (const Node* child : node.getChildren()) {
        if (const Node* screen = dynamic_cast<const BaseLayer*>(child) ? child : FindScreenIn(*child)) return screen;
    }
    return nullptr;
}

}  // namespace

// The fishing scene counts as running only when the first child is a GameLayer; other scenes, and
// a scene still empty, give null.
GameLayer* FishingScene() {
    const Scene* scene = Director::Get().getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<GameLayer*>(scene->getChildren()[0].get()) : nullptr;
}

std::vector<std::string> LayerNames() {
    std::vector<std::string> names;
    if (!gStatic) return names;
    for (const BaseLayer* layer : gStatic->getLayerStack()) names.push_back(ClassName(*layer));
    return names;
}

Point MiddleOf(const Node* node) { return node->ToWorld(node->getCentre()); }

// Only the front-most match is considered. The touch rectangle is in the button's own coordinates,
// so its centre is converted by the button and not by the sprite.
std::optional<Point> Locate(const std::string& picture, Node* within) {
    const std::vector<Sprite*> sprites = FindPicture(picture, within);
    if (sprites.empty()) return std::nullopt;
    auto* button = dynamic_cast<WHLayer*>(sprites[0]->getParent());
    // An empty rectangle says nothing about where to touch, so such a button is treated like a
    // plain sprite.
    if (!button || button->getTouchRect() == Rect{}) return MiddleOf(sprites[0]);
    return button->ToWorld(button->getTouchRect().getCentre());
}

// The stack runs from bottom to top, so the last layer kept is the highest that is not a
// celebration. Null when there is none, or no gStatic yet.
Node* TopScreen() {
    Node* top = nullptr;
    if (!gStatic) return top;
    for (BaseLayer* layer : gStatic->getLayerStack()) {
        if (!dynamic_cast<ManyGoldLayer*>(layer)) top = layer;
    }
    return top;
}

std::string TopScreenName() { return TopScreen() ? ClassName(*TopScreen()) : ""; }

bool IsAskingToQuit() { return TopScreenName() == "PopupLayer" && ShowsText(Text("Are you sure quit"), TopScreen()); }

bool IsTideComing() {
    const GameLayer* sea = FishingScene();
    return sea && sea->getGameState() == 1 && !sea->getBigFishReady();
}

// The first obstacle found is the one reported. The check for the scene has to stay first, because
// the later ones reach through it.
std::string ObstacleToPlay() {
    GameLayer* sea = FishingScene();
    if (!sea) return "there is no fishing scene";
    // One open layer is normal. A celebration counts as a screen here, although TopScreen passes
    // over it.
    if (const auto screens = LayerNames(); screens.size() > 1)
        return "the screens are " + MRJson::NewArray(screens)->ToString();
    // The search starts at the children, so the sea itself is never taken for an orphan.
    if (const Node* orphan = FindScreenIn(*sea)) return ClassName(*orphan) + " was left behind";
    if (!sea->isVisible()) return "the sea is hidden";
    if (Player().getInOtherLayer()) return "the sea is marked as covered";
    if (Player().getIsInExchangeLayer()) return "the exchange is marked as open";
    if (sea->getBigFishAppear()) return "the big fish is here";
    if (sea->getChangingTimes()) return "the multiplier is changing";
    if (Player().getUsingTorpedo()) return "a torpedo is in use";

    GameUI* hud = sea->getGameUI();
    if (hud->getMovingMenu()) return "the display is moving";
    // At home the bottom bar sits at 0 and the top bar at the display's full height, for instance
    // 720 on a display that high; any other position means that they have been moved.
    if (hud->getBottomBar()->getY() != 0 || hud->getTopBar()->getY() != hud->getHeight()) return "the bars are away";
    // There are two cannon nodes, and the one that matters depends on whether ice is in use.
    const Node* cannon = hud->FindInBottomBar(gIsUsingIce() ? bottom_bar_tag::kIceCannon : bottom_bar_tag::kCannon);
    if (!cannon->isVisible() || cannon->getPosition() != hud->getCannonHome()) return "the cannon is away";
    if (!hud->FindInBottomBar(bottom_bar_tag::kPlus)->isVisible()) return "the cannon's buttons are hidden";
    return {};
}

std::string StateLine() {
    // Counted before any of the JSON is built, so that the report cannot add to its own figure.
    const int objects = Object::getLiveCount();
    MRJson* state = MRJson::NewObject();
    // Every number goes through double, so flags come out as 1 or 0 and a script can ask for `tide
    // == 1`.
    const auto number = [state](const char* key, auto value) {
        state->Set(key, MRJson::NewNumber(static_cast<double>(value)));
    };
    number("objects", objects);
    number("draw_calls", Renderer::Get().getDrawCalls());
    state->Set("layers", MRJson::NewArray(LayerNames()));
    state->Set("missing", MRJson::NewArray(std::vector(getMissing().begin(), getMissing().end())));
    if (gStatic) {
        const SceneData& player = Player();
        number("gold", player.getGoldNum());
        number("cash", player.getCashNum());
        number("level", player.getLevel());
        number("exp", player.getCurExp());
        number("cannon", player.getCannonLevel());
        number("multiplier", player.getScoreTimes());
        number("boxes", player.getBoxList().size());
        number("ice", player.getIsUsingIce());
        number("particles", gStatic->getParticleManager()->getPoolSize());
        // Two dolls at 2,000,000,000 each make 4,000,000,000, which is more than an int holds.
        std::int64_t dollCount = 0;  // a save may hold any count of each
        for (const auto& [id, count] : player.getDollMap()) dollCount += count;
        number("doll_count", dollCount);
        state->Set("dolls", CountsById(player.getDollMap()));
        state->Set("tools", CountsById(player.getCollectTool()));
    }
    // These keys are left out away from the fishing scene, not set to zero.
    if (const GameLayer* sea = FishingScene()) {
        number("fish", sea->getFishes().size());
        number("shots", sea->getShotCount());
        number("spent", sea->getShotGold());
        number("caught", sea->getCaughtGold());
        number("tide", IsTideComing());
        number("big_fish", sea->getBigFishAppear());
    }
    return state->ToString();
}

}  // namespace playtest
