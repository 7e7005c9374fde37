// The rigid-body world behind the menu. Every moving body carries its sprite as user data.
#include "screens/menu/DropCoinLayer.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <span>

#include "base/Log.h"
#include "core/Event.h"
#include "mirel/Luck.h"
#include "mirel/MRJson.h"
#include "screens/menu/JarOutlines.h"
#include "widgets/Shorthand.h"

namespace {

// Lengths are divided by this on the way into Box2D and multiplied by it on the way out: a coin 64
// points wide is a body of 2 m.
constexpr float kPointsPerMetre = 32;
constexpr float kGravity = 15;
constexpr float kGravityPerTilt = 1.7f;
constexpr float kStrongestTilt = 1000;
constexpr float kThrowSpeed = 18;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
// Indexes 0 to 2, worth 100000, 10000 and 1000, fall as boxes; 100, 10 and 1 fall as discs.
constexpr int kFirstRoundCoin = 3;

struct Material {
    float density;
    float restitution;
};
constexpr Material kBar{120, 0.1f};
constexpr Material kCoin{80, 0.3f};
constexpr Material kDoll{1035, 0.2f};
constexpr float kFriction = 0.6f;

/// In metres, for a jar of 203 x 211 points.
constexpr Point kJarOutline[] = {{3.028125, -0.18125},  {1.9875, 2.29375},      {0.1, 3.028125},   {-1.9, 2.325},
                                 {-2.728125, 0.315625}, {-2.934375, -0.834375}, {-1.3125, -2.525}, {1.55625, -2.50625}};

b2Vec2 ToMetres(Point point) { return {point.x / kPointsPerMetre, point.y / kPointsPerMetre}; }

b2PolygonShape Box(Point halfExtents) {
    b2PolygonShape box;
    box.SetAsBox(ToMetres(halfExtents).x, ToMetres(halfExtents).y);
    return box;
}

b2CircleShape Disc(float radius) {
    b2CircleShape disc;
    disc.m_radius = radius / kPointsPerMetre;
    return disc;
}

// Box2D accepts at most eight corners per polygon by default, and the jar's outline uses all of
// them.
b2PolygonShape Polygon(std::span<const Point> corners, Point scale) {
    std::vector<b2Vec2> vertices;
    for (const Point corner : corners) vertices.push_back(ToMetres({corner.x * scale.x, corner.y * scale.y}));
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), static_cast<int>(vertices.size()));
    return polygon;
}

// The definition holds only the address of `shape`, which CreateFixture later clones. The shape
// must therefore outlive that call; a temporary does when it is created within the same full
// expression as the call to Throw.
b2FixtureDef Solid(const b2Shape& shape, Material material) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = material.density;
    fixture.restitution = material.restitution;
    fixture.friction = kFriction;
    return fixture;
}

void AddObstacle(b2World& world, Point centre, const b2Shape& shape) {
    b2BodyDef body;
    body.position = ToMetres(centre);
    // A body definition is static by default, so obstacles never move. They carry no user data,
    // which is how StepWorld tells them from sprites.
    world.CreateBody(&body)->CreateFixture(&shape, 0);
}

}  // namespace

void DropCoinLayer::MakeWorld() {
    world_ = std::make_unique<b2World>(b2Vec2(0, -kGravity));
    world_->SetAllowSleeping(false);  // a sleeping heap would not feel the device tilt
}

// Box takes half extents, so each edge is a line twice as long as the length named. The lid lies
// 50 points above the layer, over the places where things appear. The side walls stand half a
// width from the jar, not at the layer's own edges, and move with it.
void DropCoinLayer::MakeScreenEdage(float jarX) {
    const float width = getWidth();
    const float wallHeight = getHeight() + 100000;
    AddObstacle(*world_, {width / 2, getHeight() + 50}, Box({width, 0}));
    AddObstacle(*world_, {width / 2, 0}, Box({width, 0}));
    AddObstacle(*world_, {jarX - width / 2, wallHeight / 2}, Box({0, wallHeight}));
    AddObstacle(*world_, {jarX + width / 2, wallHeight / 2}, Box({0, wallHeight}));
}

void DropCoinLayer::MakeJar(Point position, Size size) {
    const Point scale = Point{size.width / 203, size.height / 211} * jarScale_;
    // The outline is already in metres, so this factor cancels the division in Polygon. For a jar
    // of 203 x 211 at a jarScale of 1, the corner at 3.028125 m lies 96.9 points from the centre.
    AddObstacle(*world_, position, Polygon(kJarOutline, scale * kPointsPerMetre));
}

void DropCoinLayer::AddCoin(int denominationIndex, Point position) {
    Sprite* coin = Frame(mrFormat("drop_coin_%d.png", denominationIndex));
    if (!coin) {
        LogError("DropCoinLayer::AddCoin():sprite is NULL");
    } else if (denominationIndex < kFirstRoundCoin) {
        Throw(coin, position, Solid(Box(coin->getCentre()), kBar));
    } else {
        Throw(coin, position, Solid(Disc(coin->getWidth() / 2), kCoin));
    }
}

void DropCoinLayer::AddDoll(const std::string& name, Point position) {
    Sprite* doll = Frame(name + ".png");
    if (!doll) {
        LogError("DropCoinLayer::AddDoll():sprite is NULL");
        return;
    }
    const JarOutline& outline = gJarOutline(name);
    // On a layer 1024 wide, with a screen height of 600 or more, a sizeFactor of 2 gives a scale
    // of 2 * 1 / 2 = 1. Sprite and shape share the scale, so the outline fits the picture.
    const float unit = gStatic->getScreenH() < 600 ? 0.7f : getWidth() / 1024;
    const float scale = outline.sizeFactor * unit / 2;
    doll->setScale(scale);

    const auto throwAs = [&](const b2Shape& shape) { Throw(doll, position, Solid(shape, kDoll)); };
    if (outline.corners.empty()) {
        throwAs(Disc(outline.radius * scale));
    } else {
        throwAs(Polygon(outline.corners, {scale, scale}));
    }
}

void DropCoinLayer::Throw(Sprite* sprite, Point position, b2FixtureDef fixture) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToMetres(position);
    definition.angle = ToRadians(static_cast<float>(gDrawBelow(360)));
    definition.linearVelocity.Set(0, -kThrowSpeed);
    // The body keeps a bare pointer, and the sprite lives on as this layer's child. Removing the
    // sprite while its body exists would leave StepWorld with a dangling pointer.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(sprite);

    b2Body* body = world_->CreateBody(&definition);
    if (!body) {
        LogError("_body is null");
        return;
    }
    body->CreateFixture(&fixture);
    AddChild(sprite);
}

void DropCoinLayer::StepWorld(float dt) {
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        auto* sprite = reinterpret_cast<Sprite*>(body->GetUserData().pointer);
        if (!sprite) continue;
        sprite->setPosition(Point{body->GetPosition().x, body->GetPosition().y} * kPointsPerMetre);
        // Box2D's angles are radians that grow counter-clockwise, hence the conversion and the
        // change of sign.
        sprite->setRotation(-ToDegrees(body->GetAngle()));
    }
}

void DropCoinLayer::EventCallback(Event* event) {
    const auto* sample = dynamic_cast<MRJson*>(event->getObjValue());
    if (!sample || !sample->isArray() || sample->Size() < 2) return;
    const auto pull = [sample](int axis) {
        return std::clamp(sample->Get(axis)->GetFloat32(), -kStrongestTilt, kStrongestTilt) * kGravityPerTilt;
    };
    // The axes are crossed: the second reading pulls sideways, and the first, negated, up or down.
    // A sample of [5, 2] gives (3.4, -8.5). This replaces the starting gravity altogether, and a
    // malformed sample leaves it as it was.
    world_->SetGravity({pull(1), -pull(0)});
}
