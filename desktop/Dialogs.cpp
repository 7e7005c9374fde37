/*
 * Shows one Dialog as a blocking SDL message box and runs its onYes, if it has one and the player
 * agrees, before returning.
 */
#include "Dialogs.h"

#include <SDL.h>

#include "base/Log.h"

namespace desktop {

void ShowDialog(const Dialog& dialog) {
    enum Answer { kNo, kYes };
    const SDL_MessageBoxButtonData question[] = {{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
                                                 {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"}};
    // The single button answers to both Return and Escape. Its id is kNo, so that OK never leads
    // to calling the empty onYes, which would throw.
    const SDL_MessageBoxButtonData notice[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "OK"}};

    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = SDL_GL_GetCurrentWindow(),
                                 .title = dialog.title.empty() ? "Haul Shoal" : dialog.title.c_str(),
                                 .message = dialog.text.c_str(),
                                 .numbuttons = dialog.onYes ? 2 : 1,
                                 .buttons = dialog.onYes ? question : notice};
    // Starting from kNo makes a box that could not be shown count as a refusal.
    int answer = kNo;
    if (SDL_ShowMessageBox(&box, &answer) != 0) engine::LogError("%s (%s)", box.message, SDL_GetError());
    if (answer == kYes) dialog.onYes();
}

}  // namespace desktop
