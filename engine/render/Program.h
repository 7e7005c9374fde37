#pragma once

#include <string>

#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

/// A shader program: the engine's vertex shader with a fragment shader of the caller's. The attributes are
/// "a_position" (0), "a_color" (1) and "a_texCoord" (2); the fragment shader gets `v_texCoord`, `v_fragmentColor` and
/// the sampler `u_texture`, and writes premultiplied colour.
class Program : public Object {
public:
    explicit Program(std::string fragmentSource) : fragmentSource_(std::move(fragmentSource)) {}
    ~Program() override;

    /// Null, with the compiler's message logged, when the source does not build. Equal sources share one program for
    /// as long as it is in use, so that their sprites are drawn together.
    static Program* New(const std::string& fragmentSource);

    /// For the renderer: makes the program current for a target of this size, building it again after the context
    /// was lost.
    void Use(Size target);
    /// False when the context that the program was built in is gone.
    bool isAlive() const;

private:
    bool Build();

    std::string fragmentSource_;
    unsigned handle_ = 0;
    int scaleLocation_ = -1;
    int context_ = 0;
};

}  // namespace engine
