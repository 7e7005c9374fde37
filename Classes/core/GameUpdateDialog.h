#pragma once

#include <functional>
#include <string>

#include "core/BaseLayer.h"

enum UpdateType : int { kUpdateForced = 1, kUpdateOptional = 2 };

/// Offers a new version of the game over the start-up scene. It is the one screen that is not on the layer stack.
class GameUpdateDialog : public BaseLayer {
public:
    explicit GameUpdateDialog(UpdateType updateType) : updateType_(updateType) {}

    /// `url` is handed to the host when the player accepts. Null when the dialog's pictures are missing.
    static GameUpdateDialog* New(const std::string& message, const std::string& url, UpdateType updateType);
    bool Init(const std::string& message, const std::string& url);

    /// What cancelling an optional update does; cancelling a forced one ends the program.
    void SetPostponeCallback(std::function<void()> callback) { postpone_ = std::move(callback); }
    void ButtonCallback(Node* sender);

private:
    Node* NewMessage(const std::string& message, Size unit) const;

    UpdateType updateType_;
    std::string downloadUrl_;
    std::function<void()> postpone_;
};
