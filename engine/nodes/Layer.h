#pragma once

#include "input/Touch.h"
#include "nodes/Node.h"

namespace engine {

/// A window-sized node that can take touches. It scales about its centre and ignores its anchor for positioning until
/// told otherwise.
class Layer : public Node, public TouchDelegate {
public:
    Layer();

    static Layer* New() { return Create<Layer>(); }

    /// While enabled and in the running scene, the layer is registered through `RegisterForTouches`.
    void setTouchEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

protected:
    /// Unless overridden: priority 0, swallowing.
    virtual void RegisterForTouches();

private:
    bool touchEnabled_ = false;
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the opacity.
    static ColorLayer* New(Color color, Size size);

    void draw() override;
};

/// The root of what the director shows.
class Scene : public Node {
public:
    Scene();

    static Scene* New() { return Create<Scene>(); }
};

}  // namespace engine
