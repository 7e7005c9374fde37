/*
 * Gives tests a bare scene to run the engine on, and stops the frames in the background until the
 * foreground starts them again.
 */
#pragma once

#include "nodes/Layer.h"
#include "platform/Director.h"

/// An application that shows an empty scene.
class EmptyApplication : public engine::Application {
public:
    bool Launch() override {
        engine::Director::Get().RunScene(engine::Scene::New());
        return true;
    }
    void EnterBackground() override { engine::Director::Get().StopFrames(); }
    void EnterForeground() override { engine::Director::Get().StartFrames(); }
};
