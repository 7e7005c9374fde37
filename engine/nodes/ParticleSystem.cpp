/*
 * Simulates and draws short-lived pictures by the rules of a definition. Each update moves the
 * live particles, drops those whose age has reached 1, and then emits, so a newborn first moves in
 * the next update and the freed places count towards the limit. A particle's position is an offset
 * from the emitter; its home is kept apart, and only drawing decides whether the emitter's later
 * movement is undone.
 */
#include "nodes/ParticleSystem.h"

#include <algorithm>

#include "base/Random.h"
#include "nodes/ParticleDefinition.h"
#include "render/Renderer.h"
#include "render/SpriteFrame.h"

namespace engine {
namespace {

// Keeps the ageing rate finite: a life of 0 is taken as 0.01 s, which ages by 100 a second.
constexpr float kShortestLife = 0.01f;
constexpr float kSwayRadiansPerSecond = 4;

float Draw(ParticleDefinition::Range range) { return RandomLook(range.low, range.high); }

}  // namespace

ParticleSystem* ParticleSystem::New(ParticleDefinition* definition) {
    if (!definition) return nullptr;
    auto* system = Create<ParticleSystem>();
    system->definition_ = definition;
    system->ScheduleUpdate(kUpdatePriority);
    return system;
}

ParticleSystem* ParticleSystem::NewWithFile(const std::string& file) { return New(ParticleDefinition::Load(file)); }

void ParticleSystem::Reset() {
    particles_.clear();
    emitting_ = true;
    // With this cleared, the next emission repeats the burst and starts from the present position,
    // so no trail is laid from the old one.
    begun_ = false;
    elapsed_ = owed_ = 0;
}

void ParticleSystem::update(float dt) {
    const Point pull = definition_->gravity * dt;
    const float kept = definition_->drag == 0 ? 1 : std::exp(-definition_->drag * dt);
    for (Particle& particle : particles_) {
        particle.age += particle.agePerSecond * dt;
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * dt;
        if (particle.spin != 0) particle.heading = Direction(particle.radians += particle.spin * dt);
        particle.phase += kSwayRadiansPerSecond * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
    if (emitting_) Emit(dt);
}

void ParticleSystem::Emit(float dt) {
    const Point here = getPosition();
    if (!std::exchange(begun_, true)) {
        lastPosition_ = here;
        for (int i = 0; i < definition_->burst; ++i) AddParticle(here);
    }

    // Births are spread along the way that the emitter came, so that a fast trail has no gaps.
    owed_ = std::clamp<float>(owed_ + definition_->rate * dt, 0, ParticleDefinition::kMostParticles);
    // Whole particles are born now and the rest is carried over: at 50 a second, a step of 0.05 s
    // owes 2.5, so two are born, halfway along and at the end, and 0.5 stays.
    const int births = static_cast<int>(owed_);
    owed_ -= births;
    for (int i = 1; i <= births; ++i) AddParticle(lastPosition_ + (here - lastPosition_) * i / births);
    lastPosition_ = here;

    elapsed_ += dt;
    // Tested after the births, so even a duration of 0 lets out the burst and one step's share.
    if (definition_->duration >= 0 && elapsed_ >= definition_->duration) emitting_ = false;
}

void ParticleSystem::AddParticle(Point home) {
    if (getParticleCount() >= ParticleDefinition::kMostParticles) return;
    const ParticleDefinition& rules = *definition_;
    const float course = ToRadians(Draw(rules.angle));
    const Point direction = Direction(course);
    const Point scatter{RandomLook(-rules.area.x, rules.area.x), RandomLook(-rules.area.y, rules.area.y)};
    const float radians = ToRadians(Draw(rules.rotation)) + (rules.aligned ? course : 0);
    const auto frame = static_cast<std::size_t>(RandomLook(0, static_cast<float>(rules.frames.size())));
    // A particle points to its frame without owning it; the retained definition keeps the frames
    // alive.
    particles_.push_back({.home = home,
                          .position = scatter + direction * Draw(rules.radius),
                          .velocity = direction * Draw(rules.speed),
                          .heading = Direction(radians),
                          .age = 0,
                          .agePerSecond = 1 / std::max(kShortestLife, Draw(rules.life)),
                          .size = Draw(rules.size),
                          .radians = radians,
                          .spin = ToRadians(Draw(rules.spin)),
                          .phase = RandomLook(0, 2 * kPi),
                          .frame = rules.frames[frame % rules.frames.size()]});
}

Color ParticleSystem::ColorAt(float age) const {
    const std::vector<Color>& stops = definition_->colors;
    // The stops cut the life into equal spans: with three of them, age 0.75 gives place 1.5,
    // halfway from the second to the third.
    const float place = age * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const Color from = stops[index];
    const Color to = stops[std::min(index + 1, stops.size() - 1)];
    const auto mix = [share = place - static_cast<float>(index)](float a, float b) { return a + (b - a) * share; };

    const float alpha = mix(from.a, to.a) * getOpacity() / (255 * 255);
    const auto byte = [alpha](float value) { return static_cast<std::uint8_t>(value * alpha); };
    // The colour is premultiplied, and the glow lowers the alpha alone: at 1 it becomes 0, so
    // nothing behind is covered.
    return {byte(mix(from.r, to.r)), byte(mix(from.g, to.g)), byte(mix(from.b, to.b)),
            byte(255 * (1 - definition_->glow))};
}

void ParticleSystem::draw() {
    if (particles_.empty()) return;
    Renderer& renderer = Renderer::Get();
    const Transform& toTarget = renderer.getTransform();
    const ParticleDefinition& rules = *definition_;
    const bool staysBehind = mode_ == Mode::kFree || rules.trail;
    const Transform fromParent = getTransformToParent().Inverse();

    for (const Particle& particle : particles_) {
        Point centre = particle.position;
        // Undoes the emitter's movement since the birth, turned from the parent's space into the
        // node's: a home at x = 100 and an emitter now at 130 give -30 before the turn.
        if (staysBehind) centre += fromParent.Turn(particle.home - getPosition());
        if (rules.sway != 0) centre.x += rules.sway * std::sin(particle.phase);

        const Rect& source = particle.frame->getRect();
        // At size 8, growth 0.5 and age 0.5 the width is 8 * 0.75 = 6. The two axes stretch the
        // unit box drawn below to the picture's size.
        const Point across = particle.heading * (particle.size * (1 + (rules.growth - 1) * particle.age));
        const Point up = Point{-across.y, across.x} * (source.size.height / source.size.width);
        const Transform own = toTarget * Transform{across, up, centre};
        renderer.ExchangeTransform(&own);
        renderer.DrawRect(particle.frame->getTexture(), source, {-0.5f, -0.5f, 1, 1}, ColorAt(particle.age));
    }
    // The transform passed in last was local to the loop, so the renderer must get the node's own
    // back before anything else is drawn.
    renderer.ExchangeTransform(&toTarget);
}

}  // namespace engine
