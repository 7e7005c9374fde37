#pragma once

#include <string>

#include "core/BaseLayer.h"

/// Takes a photograph of a node, saves it as a JPEG file and offers to share it through the host.
class PrintScreenNode : public BaseLayer {
public:
    static PrintScreenNode* New(Node* owner);

    void onEnter() override;
    void onExit() override;
    bool ClickBack() override;

private:
    friend class BaseLayer;

    bool Init(Node* owner);
    void TakePicture();
    void ShowPhoto(Sprite* photo);
    void WhiteNodeCallback(Node* flash);
    bool SaveScreenFile();
    void OfferSharing();
    void ButtonCallback(Node* sender);
    void EventCallback(Object* event);
    void StopListening();

    std::string filePath_;
    Weak<Node> owner_;
    Node* frame_ = nullptr;
    Retained<RenderTexture> texture_;  ///< until the picture has been saved
};
