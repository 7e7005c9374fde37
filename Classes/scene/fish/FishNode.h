#pragma once

#include <string>

#include "Prelude.h"
#include "input/Touch.h"
#include "nodes/Node.h"

class Fish;
class GameLayer;
class Path;

/// The frames of a fish's action ("move", "capture" or "defence"), `delay` seconds each. `frameSize` receives the size
/// of the last. Null when the fish has no such action.
Animation* gGetFishAnimation(const std::string& action, float delay, const std::string& fishId, Size& frameSize);

/// The visible fish. It owns its `Fish`, follows it, plays its animations, wears its ice, and hands the catch to the
/// scene when the struggle is over. Its origin is the fish's centre; its content size is that of a frame.
class FishNode : public Node, public TouchDelegate {
public:
    /// Null for a null fish.
    static FishNode* New(Fish* fish, GameLayer* layer);

    /// Sends a cached view on a new run.
    bool Init(Path* path, float speed);
    void RunLogic(float dt, bool fast);
    /// True once the fish is caught or has left.
    bool IsNeedDelete() const;

    Fish* getFish() const { return fish_; }
    /// The sprite that plays the current animation; each new animation replaces it.
    Node* getBody() const { return body_; }

    /// Draws nothing while well off the screen.
    void visit() override;

private:
    bool Init(Fish* fish, GameLayer* layer);
    /// `times` below 1 repeats for ever.
    void PlayAnimation(const std::string& action, bool withCallback, int times, float delay);
    static Sprite* GetSpriteWithAction(const std::string& action, const std::string& fishId);
    void StartSwimming();
    void ShowNextState();
    void PlayAniCallBack();
    void PayOut();

    // Ice, in FishNodeIce.cpp.
    void LayIceCover();
    void RemoveIceCover();
    Node* AddIcePiece(int picture, Point position, float scale, int opacity = 125);
    void LadyFishIcePiece();
    void SharkIcePieceRight();
    void SharkIcePieceLeft();
    void SharkIcePieceUp();
    void RoundFishIcePiece();
    void SmallFishIcePicec();
    void CaptureByIce();
    void CaptureOver(Node* piece);

    Retained<Fish> fish_;
    GameLayer* layer_ = nullptr;
    Node* body_ = nullptr;      ///< a child
    Node* iceCover_ = nullptr;  ///< a child
    float iceStep_ = 0;         ///< how far the cover has spread
    float iceRise_ = 20;
};
