/*
 * Runs a particle effect on the CPU. Update steps the simulation by the frame time, Spawn appends
 * to one list of living particles, and MakeBatch turns that list into what the frame draws.
 * Enabling the system puts it on the render service's list, and disabling it takes it off.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::Play() {
    _playing = true;
    // Drops the fraction left from an earlier run, so the new stream starts counting from zero.
    _emitCarry = 0.0f;
    Emit(_burstCount);
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Emit(int count) {
    // Requests beyond _maxParticles are dropped, not queued: with 60 alive and a limit of 64,
    // Emit(10) adds 4.
    for (int i = 0; i < count && ParticleCount() < _maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Random& random = Runtime::Get().GetRandom();
    const Quaternion tilt = Quaternion::Euler(random.Range(-_coneAngle, _coneAngle), random.Range(0.0f, 360.0f),
                                              random.Range(-_coneAngle, _coneAngle));
    // The tilt is made in the object's space, then turned with the object. Position and velocity
    // are kept in world space, so particles already flying do not follow when the object moves.
    const Vector3 direction = GetTransform().Rotation() * (tilt * Vector3::Up());
    _particles.push_back({GetTransform().Position(), direction * _startSpeed, 0.0f});
    _hasEmitted = true;
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;
    for (Live& p : _particles) {
        p.age += seconds;
        p.velocity.y -= _gravity * seconds;
        p.position = p.position + p.velocity * seconds;
    }
    std::erase_if(_particles, [this](const Live& p) { return p.age >= _lifetime; });
    // A rate of zero or less is a system that only bursts: no stream, and no division by it.
    if (!_playing || !(_rateOverTime > 0.0f)) return;
    // Whole particles are spawned and the fraction waits for the next step: at a rate of 10 and
    // steps of 0.25 s, 2.5 gives 2 and keeps 0.5, then 3.0 gives 3. Spawning after the move leaves
    // new particles at age zero.
    _emitCarry += _rateOverTime * seconds;
    const int due = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(due);
    Emit(due);
}

ParticleBatch ParticleSystem::MakeBatch(RenderService& render) const {
    ParticleBatch batch;
    if (!_texture.empty()) batch.texture = render.Texture(_texture);
    batch.particles.reserve(_particles.size());
    for (const Live& p : _particles) {
        Color color = _startColor;
        color.a *= 1.0f - std::clamp(p.age / _lifetime, 0.0f, 1.0f);
        batch.particles.push_back({p.position, _startSize, color});
    }
    return batch;
}

void ParticleSystem::OnEnable() {
    if (RenderService* service = _render.Get()) service->AddParticles(*this);
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    if (RenderService* service = _render.Get()) service->RemoveParticles(*this);
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    Simulate(Runtime::Get().GetTime().DeltaTime());
    // _hasEmitted keeps an effect that has not spawned anything yet from being removed for having
    // no particles.
    if (_destroyWhenDone && _hasEmitted && _particles.empty()) Runtime::Get().Destroy(Owner());
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("_texture", &ParticleSystem::_texture)
        .Field("_startColor", &ParticleSystem::_startColor)
        .Field("_startSize", &ParticleSystem::_startSize).Min(0)
        .Field("_lifetime", &ParticleSystem::_lifetime).Above(0)
        .Field("_startSpeed", &ParticleSystem::_startSpeed)
        .Field("_coneAngle", &ParticleSystem::_coneAngle).Range(0, 180)
        .Field("_gravity", &ParticleSystem::_gravity)
        .Field("_rateOverTime", &ParticleSystem::_rateOverTime)
        .Field("_burstCount", &ParticleSystem::_burstCount).Min(0)
        .Field("_maxParticles", &ParticleSystem::_maxParticles).Min(0)
        .Field("_playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("_destroyWhenDone", &ParticleSystem::_destroyWhenDone)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

}  // namespace engine
