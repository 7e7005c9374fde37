#pragma once

#include "Prelude.h"
#include "nodes/Layer.h"

class Event;

/// The start-up scene. Behind the loading picture it builds the game-wide state and the fishing scene, then asks the
/// host whether an update is due, and enters the game, offers the update or quits by the answer.
class LogoLayer : public Layer {
public:
    /// Stored turned a quarter clockwise.
    static constexpr char kLoadingPicture[] = "Default_Loading.png";

    ~LogoLayer() override;

    static Scene* scene();
    bool Init();

    /// Builds everything; it runs once, when the loading picture has had time to show.
    void Update();
    void UpdateCommand();
    void EventCallback(Event* event);

    // A splash sequence with a staged load. Nothing schedules it.
    void UpdateLogo();
    void LoadRes();

private:
    struct Splash {
        Retained<Layer> loadingLayer;
        Retained<Node> page;
        Retained<Label> percentLabel;
        int step = 0;
        int percent = 0;
    };

    void CheckGameUpdate();
    void EnterGame();
    void EnterGameWithMusic();

    Retained<Scene> gameScene_;  ///< until the director takes it over
    Splash splash_;
};
