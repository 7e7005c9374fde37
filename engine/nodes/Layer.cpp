/*
 * Gives layers and scenes the window's size, and keeps a layer registered for touches while it is
 * both enabled and running. Changing the setting outside a running scene only stores it, and
 * onEnter acts on it later.
 */
#include "nodes/Layer.h"

#include "platform/Director.h"
#include "render/Renderer.h"

namespace engine {
namespace {

void CoverWindow(Node& node) {
    node.setContentSize(Director::Get().getWindowSize());
    node.setAnchor({0.5f, 0.5f});
    node.setIgnoreAnchor(true);
}

}  // namespace

Layer::Layer() { CoverWindow(*this); }

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        RegisterForTouches();
    } else {
        TouchDispatcher::Get().Remove(this);
    }
}

void Layer::RegisterForTouches() { TouchDispatcher::Get().Add(this, 0, true); }

void Layer::onEnter() {
    // Registers before the children enter, so a child layer that registers on entering with the
    // same priority comes after this one.
    if (touchEnabled_) RegisterForTouches();
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) TouchDispatcher::Get().Remove(this);
    Node::onExit();
}

ColorLayer* ColorLayer::New(Color color, Size size) {
    auto* layer = Create<ColorLayer>();
    layer->setColor(color);
    // Set separately, because setColor keeps the node's own alpha.
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw() {
    const Point corners[] = {{0, 0}, {getWidth(), 0}, {getWidth(), getHeight()}, {0, getHeight()}};
    Renderer::Get().DrawSolidPolygon(corners, Premultiply(getColor(), getOpacity()));
}

Scene::Scene() { CoverWindow(*this); }

}  // namespace engine
