/*
 * Draws a picture through a fragment shader that turns its colours into brightness. The three
 * factories meet in `createWithSpriteFrame`, which sets the frame, subscribes to the return to the
 * foreground and sets the program; each such return sets a new one.
 */
#include "widgets/WHGraySprite.h"

#include "base/Notifications.h"
#include "render/Program.h"
#include "render/SpriteFrame.h"
#include "widgets/ResManager.h"

namespace {

// The weights add up to 1, so white stays white, and pure red becomes 0.299 in each channel.
// `v_fragmentColor` is not used, hence the node's colour does not show.
constexpr char kGreyShader[] = R"(#ifdef GL_ES
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_fragmentColor;
    void main(void)
    {
    // Convert to greyscale using NTSC weightings
    vec4 col = texture2D(u_texture, v_texCoord);
    float grey = dot(col.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, col.a);
    })";

}  // namespace

WHGraySprite* WHGraySprite::create(const std::string& file) {
    return createWithSpriteFrame(ResManager::NewSpriteFrameWithFile(file));
}

WHGraySprite* WHGraySprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(ResManager::NewSpriteFrame(name));
}

WHGraySprite* WHGraySprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = Create<WHGraySprite>();
    sprite->setFrame(frame);
    Notifications::Get().AddObserver(sprite, &WHGraySprite::listenBackToForeground, kComeToForeground);
    sprite->initProgram();
    return sprite;
}

void WHGraySprite::initProgram() { setProgram(Program::New(kGreyShader)); }

void WHGraySprite::listenBackToForeground(Object* /*payload*/) {
    setProgram(nullptr);
    initProgram();
}
