#pragma once

#include "Prelude.h"
#include "nodes/Layer.h"

class Event;
class GameLayer;

/// The start-up scene. Behind the loading picture it builds the game-wide state and the fishing scene, then asks the
/// host whether an update is due, and enters the game, offers the update or quits by the answer.
class LogoLayer : public Layer {
public:
    /// Stored turned a quarter clockwise.
    static constexpr char kLoadingPicture[] = "Default_Loading.png";

    LogoLayer();
    ~LogoLayer() override;

    static Scene* scene();
    bool Init();

    /// Builds everything; it runs once, when the loading picture has had time to show.
    void Update();
    void UpdateCommand();
    void EventCallback(Event* event);
    void onExit() override;

    // A splash sequence with a staged load. Nothing schedules it.
    void UpdateLogo();
    void LoadRes();

private:
    struct Splash {
        Retained<GameLayer> loadingLayer;
        Retained<Node> page;
        Retained<Label> percentLabel;
        int step = 0;
        int sheetsLoaded = 0;
    };

    void CheckGameUpdate(Scene* gameScene);
    void EnterGame();
    void EnterGameWithMusic();

    Retained<Scene> gameScene_;  ///< until the director takes it over
    Splash splash_;
};
