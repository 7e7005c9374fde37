#pragma once

#include <string>

#include "nodes/Node.h"

namespace engine {

/// A node that shows a rectangle of a texture, from the bottom-left corner of its content box.
class Sprite : public Node {
public:
    Sprite();

    /// An empty sprite, to be given frames later.
    static Sprite* New() { return Create<Sprite>(); }
    // These give null for a null argument, and null with one log line for a name that cannot be had.
    static Sprite* NewWithFile(const std::string& file);
    static Sprite* NewWithFrame(SpriteFrame* frame);
    static Sprite* NewWithFrameName(const std::string& name);
    static Sprite* NewWithTexture(Texture* texture, const Rect& rect);

    /// Shows the frame and takes its size. A null frame changes nothing.
    void setFrame(SpriteFrame* frame);
    Texture* getTexture() const { return texture_; }

    /// In pixels from the texture's top-left corner. Setting it sets the content size too.
    const Rect& getTextureRect() const { return rect_; }
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture within its own box; children stay as they are.
    void setFlipX(bool flip) { flipX_ = flip; }

    /// Null is the usual program.
    void setProgram(Program* program);

    /// The name of the frame or file that is shown.
    const std::string& getPictureName() const;

    void draw() override;

private:
    Rect rect_;
    /// The texture coordinates of the rectangle's top-left and bottom-right corners.
    Point texLow_;
    Point texHigh_;
    Retained<Texture> texture_;
    Retained<Program> program_;
    bool flipX_ = false;
    Retained<SpriteFrame> frame_;
};

/// A parent for sprites of one texture, which it keeps loaded. The renderer draws such a run in one call.
class SpriteBatch : public Node {
public:
    /// Null when the picture cannot be loaded.
    static SpriteBatch* New(const std::string& file);

    bool InitWithFile(const std::string& file);
    Texture* getTexture() const { return texture_; }

private:
    Retained<Texture> texture_;
};

}  // namespace engine
