#pragma once

#include <string>
#include <vector>

#include "nodes/Node.h"

namespace engine {

/// An emitter of short-lived pictures. A new one is emitting and has its per-frame update scheduled.
class ParticleSystem : public Node {
public:
    static constexpr int kUpdatePriority = 1;

    enum class Mode {
        kFree,      ///< live particles stay where they are in the parent when the emitter moves
        kRelative,  ///< they move along
    };

    /// Null for a null definition.
    static ParticleSystem* New(ParticleDefinition* definition);
    /// Null, with one log line, when the file cannot be used.
    static ParticleSystem* NewWithFile(const std::string& file);

    void setMode(Mode mode) { mode_ = mode; }

    /// Drops the live particles and emits from the beginning.
    void Reset();
    /// Ends the emission; live particles play out.
    void Stop() { emitting_ = false; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void update(float dt) override;
    void draw() override;

private:
    struct Particle {
        Point home;  ///< the emitter's position at birth
        Point position;
        Point velocity;
        Point heading;  ///< the unit vector at `radians`
        float age;      ///< from 0 to 1
        float agePerSecond;
        float size;
        float radians;
        float spin;
        float phase;
        const SpriteFrame* frame;
    };

    void Emit(float dt);
    void AddParticle(Point home);
    Color ColorAt(float age) const;

    Retained<ParticleDefinition> definition_;
    std::vector<Particle> particles_;
    Mode mode_ = Mode::kFree;
    bool emitting_ = true;
    bool begun_ = false;
    float elapsed_ = 0;
    float owed_ = 0;  ///< the fraction of a particle that is due
    Point lastPosition_;
};

}  // namespace engine
