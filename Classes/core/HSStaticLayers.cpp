// The stack of open screens, their touch priorities and the back key.

#include "core/BaseLayer.h"
#include "core/HSStatic.h"

namespace {

constexpr int kBottomPriority = 10000;
/// Leaves room between two screens for the buttons of the lower one.
constexpr int kPriorityStep = 100;

}  // namespace

int HSStatic::NewTouchProity() const {
    const BaseLayer* top = layerStack_.lastObject();
    if (!top) return kBottomPriority;
    if (top->getTouchProity() >= kPriorityStep) return top->getTouchProity() - kPriorityStep;
    return kBottomPriority - (static_cast<int>(layerStack_.count()) + 1) * kPriorityStep;
}

void HSStatic::PushLayer(BaseLayer* layer, bool hidePrevious) {
    const Retained<BaseLayer> held = layer;
    layerStack_.removeObject(layer);
    if (hidePrevious && !layerStack_.empty()) layerStack_.lastObject()->setVisible(false);
    layerStack_.addObject(layer);
}

void HSStatic::PopLayer(BaseLayer* layer) {
    layerStack_.removeObject(layer);
    if (BaseLayer* top = layerStack_.lastObject()) top->setVisible(true);
}

void HSStatic::hide_exchange_layer() {
    if (layerStack_.count() >= 3) layerStack_.getObjectAtIndex(layerStack_.count() - 3)->setVisible(false);
}

void HSStatic::keyBackClicked() {
    // While the start-up scene waits for an update, the fishing scene is on the stack but not yet on the screen.
    if (layerStack_.empty() || !layerStack_.getObjectAtIndex(0)->isRunning()) return;

    for (unsigned position = layerStack_.count(); position-- > 0;) {
        if (position >= layerStack_.count()) continue;  // a screen above has closed more than itself
        const Retained<BaseLayer> layer = layerStack_.getObjectAtIndex(position);
        if (layer->ClickBack()) return;
    }
}
