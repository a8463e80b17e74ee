#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/content/WiredEvent.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine::ui {

class RectTransform;

// An authored appear or disappear animation: plays from its start every time its object is
// activated, then runs its end actions (deactivate objects, then the wired calls). Values by kind:
// Alpha animates from.x to to.x on the target's canvas group (or its graphic); Scale its x and y
// scale; Move its anchored position; FloatAndFade moves it by from..to from where it stood while
// fading it out, and puts it back at the end. A tween that deactivates its own target at the end
// is a disappear animation: while it runs, the target takes no input.
class Tween : public Component {
public:
    enum class Kind { Alpha, Scale, Move, FloatAndFade };
    enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

    bool IsPlaying() const { return _playing; }
    // Starts again from the beginning.
    void Play();
    // Jumps to the end and runs the end actions.
    void Complete();
    // Eased progress for a linear one, 0..1 (OutBack overshoots in between).
    static float Evaluate(Ease ease, float t);

    void OnEnable() override { Play(); }
    void Update() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<Tween>& t);

private:
    GameObject* Target() const;
    void Apply(float t);
    // Ends a play without its end actions.
    void Stop();
    void SetAlpha(GameObject& target, float alpha) const;
    void Block();
    void Unblock();

    Kind _kind = Kind::Alpha;
    Ref<GameObject> _target;  // empty: its own object
    Vector2 _from;
    Vector2 _to{1.0f, 1.0f};
    float _duration = 0.25f;  // seconds
    float _delay = 0.0f;      // seconds before it starts moving
    Ease _ease = Ease::OutQuad;
    bool _realTime = true;  // unscaled time, so a paused game still animates its screens
    std::vector<Ref<GameObject>> _activateOnPlay;
    std::vector<Ref<GameObject>> _deactivateOnEnd;
    WiredEvent<> _onComplete;

    float _elapsed = 0.0f;
    bool _playing = false;
    Vector2 _origin;
    Ref<RectTransform> _blocked;
};

}  // namespace engine::ui
