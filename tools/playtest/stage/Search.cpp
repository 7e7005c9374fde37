#include "stage/Search.h"

#include <algorithm>

#include "nodes/BitmapLabel.h"
#include "nodes/DigitLabel.h"
#include "nodes/Label.h"
#include "nodes/Layer.h"
#include "nodes/Sprite.h"
#include "platform/Director.h"

using namespace engine;

namespace playtest {
namespace {

void CollectInDrawingOrder(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    for (Node* child : node->getChildren()) {
        if (child->getZ() < 0) CollectInDrawingOrder(child, nodes);
    }
    nodes.push_back(node);
    for (Node* child : node->getChildren()) {
        if (child->getZ() >= 0) CollectInDrawingOrder(child, nodes);
    }
}

template <class LabelKind>
bool AnyContains(const std::string& text, Node* root) {
    return std::ranges::any_of(FindVisible<LabelKind>(root),
                               [&](LabelKind* label) { return label->getText().find(text) != std::string::npos; });
}

}  // namespace

std::vector<Node*> VisibleNodes(Node* root) {
    std::vector<Node*> nodes;
    CollectInDrawingOrder(root ? root : Director::Get().getRunningScene(), nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

std::vector<Sprite*> FindPicture(const std::string& picture, Node* root) {
    const Rect window{{}, Director::Get().getWindowSize()};
    const std::string inFolder = '/' + picture;
    std::vector<Sprite*> sprites = FindVisible<Sprite>(root);
    std::erase_if(sprites, [&](Sprite* sprite) {
        const std::string& name = sprite->getPictureName();
        return (name != picture && !name.ends_with(inFolder)) || !window.Contains(sprite->ToWorld(sprite->getCentre()));
    });
    return sprites;
}

bool ShowsText(const std::string& text, Node* root) {
    return AnyContains<Label>(text, root) || AnyContains<DigitLabel>(text, root) ||
           AnyContains<BitmapLabel>(text, root);
}

}  // namespace playtest
