// Finding what a player sees in the running scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nodes/Node.h"

namespace playtest {

/// `root` and all that is visible below it, front-most first. Null stands for the running scene.
std::vector<engine::Node*> VisibleNodes(engine::Node* root = nullptr);

template <class T>
std::vector<T*> FindVisible(engine::Node* root = nullptr) {
    std::vector<T*> found;
    for (engine::Node* node : VisibleNodes(root)) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The visible sprites that show this frame or file and have their middle in the window, front-most first. A file's
/// folders may be left out.
std::vector<engine::Sprite*> FindPicture(const std::string& picture, engine::Node* root = nullptr);

/// The visible labels of any kind that contain `text` and have their middle in the window, front-most first.
std::vector<engine::Node*> FindText(const std::string& text, engine::Node* root = nullptr);

/// Whether a visible label of any kind contains `text`.
bool ShowsText(const std::string& text, engine::Node* root = nullptr);

}  // namespace playtest
