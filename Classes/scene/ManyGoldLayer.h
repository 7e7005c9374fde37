#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/BaseLayer.h"
#include "widgets/PooledParticle.h"

/// Five seconds of celebration for a big catch: a great coin with the amount on it, lights and a fountain of coins.
/// It is made once and shown again and again. It takes no touches, so the player shoots on.
class ManyGoldLayer : public BaseLayer {
public:
    explicit ManyGoldLayer(int amount);

    static ManyGoldLayer* New(int amount);

    /// Prepares a showing, in place of one that is under way. The caller then adds the layer to the scene.
    void Reset(int amount);
    int getAmount() const { return amount_; }

    bool ClickBack() override { return true; }

private:
    struct Twinkle {
        Sprite* light;  ///< a descendant
        Retained<Animation> frames;
    };

    bool Init();
    void AddCoin();
    Sprite* NewCoinLight(int number);
    Sprite* NewCoinBigNode(const std::string& prefix);
    Sprite* NewTwinkle(const std::string& stem, float secondsPerFrame);
    void DelayStart();
    void ShowTopLight();
    void UpdateRandomLight();
    void RandomLightCallback(Node* sparkle);
    void Quit();

    int amount_;
    bool started_ = false;
    DigitLabel* amountLabel_ = nullptr;  ///< a descendant, like the top lights
    std::array<Node*, 2> topLights_{};
    std::vector<Twinkle> twinkles_;
    PooledParticle coinFlower_;
};
