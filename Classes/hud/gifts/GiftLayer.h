#pragma once

#include "core/BaseLayer.h"

namespace mirel {
class MRJson;
}

/// A popup that shows an award which the host has granted already.
class GiftLayer : public BaseLayer {
public:
    /// `award` is the array [kind, amount, message].
    static GiftLayer* New(mirel::MRJson* award);

private:
    friend class BaseLayer;

    bool Init(mirel::MRJson* award);
    void ButtonCallback(Object* sender);
};
