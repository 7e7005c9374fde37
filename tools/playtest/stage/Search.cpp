/*
 * Searches the node tree for what a player could see. The nodes are gathered in drawing order and
 * reversed, so that the front-most comes first, and the searches for pictures and texts filter
 * that list. Hidden nodes take all that is below them out of the result.
 */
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

// Children with a negative z are drawn behind their parent, the others over it: children at -1, 0
// and 2 give -1, the parent, 0, 2. Siblings keep the order in which the node holds them.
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
bool Contains(const Node* node, const std::string& text) {
    const auto* label = dynamic_cast<const LabelKind*>(node);
    return label && label->getText().find(text) != std::string::npos;
}

bool AnyLabelContains(const Node* node, const std::string& text) {
    return Contains<Label>(node, text) || Contains<DigitLabel>(node, text) || Contains<BitmapLabel>(node, text);
}

bool HasMiddleInWindow(const Node* node) {
    return Rect{{}, Director::Get().getWindowSize()}.Contains(node->ToWorld(node->getCentre()));
}

}  // namespace

std::vector<Node*> VisibleNodes(Node* root) {
    std::vector<Node*> nodes;
    CollectInDrawingOrder(root ? root : Director::Get().getRunningScene(), nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

std::vector<Sprite*> FindPicture(const std::string& picture, Node* root) {
    // The slash makes the match begin at a folder boundary: "fish.png" finds "sea/fish.png" but
    // not "bigfish.png".
    const std::string inFolder = '/' + picture;
    std::vector<Sprite*> sprites = FindVisible<Sprite>(root);
    std::erase_if(sprites, [&](Sprite* sprite) {
        const std::string& name = sprite->getPictureName();
        return (name != picture && !name.ends_with(inFolder)) || !HasMiddleInWindow(sprite);
    });
    return sprites;
}

std::vector<Node*> FindText(const std::string& text, Node* root) {
    std::vector<Node*> labels = VisibleNodes(root);
    std::erase_if(labels, [&](const Node* node) { return !AnyLabelContains(node, text) || !HasMiddleInWindow(node); });
    return labels;
}

// Unlike FindText, this also counts labels whose middle lies outside the window.
bool ShowsText(const std::string& text, Node* root) {
    return std::ranges::any_of(VisibleNodes(root), [&](const Node* node) { return AnyLabelContains(node, text); });
}

}  // namespace playtest
