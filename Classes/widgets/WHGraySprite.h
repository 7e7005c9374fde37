#pragma once

#include <string>

#include "Prelude.h"
#include "nodes/Sprite.h"

/// A sprite drawn in shades of grey. Its colour and opacity have no effect.
class WHGraySprite : public Sprite {
public:
    // Null when the picture cannot be had.
    static WHGraySprite* create(const std::string& file);
    static WHGraySprite* createWithSpriteFrame(SpriteFrame* frame);
    static WHGraySprite* createWithSpriteFrameName(const std::string& name);

    void initProgram();
    void listenBackToForeground(Object* payload);
};
