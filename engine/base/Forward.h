/*
 * Declares the engine's types by name, so that headers can use pointers and references to them
 * without including their definitions.
 */
#pragma once

namespace engine {

class Action;
class Animation;
class BitmapLabel;
class ColorLayer;
class DigitLabel;
class Image;
class Label;
class Layer;
class MotionStreak;
class Node;
class ParticleDefinition;
class ParticleSystem;
class Program;
class RadialTimer;
class RenderTexture;
class Scene;
class Sprite;
class SpriteBatch;
class SpriteFrame;
class TextField;
class Texture;
struct Touch;

}  // namespace engine
