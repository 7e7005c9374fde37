#pragma once

#include <SDL.h>

#include "platform/Window.h"

namespace desktop {

/// Passes one event of the window on to the game.
void Forward(const SDL_Event& event, const engine::Window& window);

}  // namespace desktop
