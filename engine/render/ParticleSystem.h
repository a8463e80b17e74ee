#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/runtime/CachedService.h"

#include <string>
#include <vector>

namespace engine {

class RenderService;
struct ParticleBatch;
template <class C>
class TypeBuilder;

// A small effect of camera-facing quads: hearts, sparks, drops. Particles start at the object,
// fly off in a random direction inside a cone around its up axis, fall with gravity and fade out
// over their life. It emits a steady stream while playing (rate per second) and bursts on demand.
class ParticleSystem : public Component {
public:
    // Starts the steady stream (and a burst of _burstCount); the particles alive go on.
    void Play();
    // Stops the stream; the particles alive run out on their own.
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Adds count particles at once; nothing for zero or less.
    void Emit(int count);
    // Particles alive now.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Drops every particle at once.
    void Clear() { _particles.clear(); }
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float perSecond) { _rateOverTime = perSecond; }

    // Moves, ages and spawns particles by seconds of game time.
    void Simulate(float seconds);
    // The living particles, world space, for the frame.
    ParticleBatch MakeBatch(RenderService& render) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(TypeBuilder<ParticleSystem>& t);

private:
    struct Live {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
    };

    void Spawn();

    std::string _texture;
    Color _startColor = Color::White();
    float _startSize = 0.1f;
    float _lifetime = 1.0f;
    float _startSpeed = 1.0f;
    float _coneAngle = 25.0f;  // degrees either side of the object's up axis
    float _gravity = 0.0f;     // units per second squared, downwards
    float _rateOverTime = 0.0f;
    int _burstCount = 0;
    int _maxParticles = 64;
    bool _playOnEnable = true;
    // A one-off effect (a splash) removes its object once its last particle has faded.
    bool _destroyWhenDone = false;

    bool _playing = false;
    bool _hasEmitted = false;
    float _emitCarry = 0.0f;
    std::vector<Live> _particles;
    CachedService<RenderService> _render;
};

}  // namespace engine
