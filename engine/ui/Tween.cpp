/*
 * Drives one animated property of a target from elapsed time. Play activates objects, records the
 * starting position, blocks input if needed and shows the first value; Update then advances the
 * clock and applies eased progress until the end. Complete shows the final value, stops,
 * deactivates objects and invokes the event, while disabling the component only stops the play.
 * Stop releases the input block in both cases.
 */
#include "engine/ui/Tween.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

float Tween::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        // The halves meet at 0.5: t = 0.25 gives 0.125, and t = 0.5 gives -1 + 3 * 0.5 = 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::OutBack: {
            constexpr float OVERSHOOT = 1.70158f;
            const float u = t - 1.0f;
            // Gives 0 at t = 0 and 1 at t = 1 but passes 1 on the way: t = 0.5 gives about 1.09.
            return 1.0f + u * u * ((OVERSHOOT + 1.0f) * u + OVERSHOOT);
        }
    }
    return t;
}

GameObject* Tween::Target() const {
    GameObject* target = _target.Get();
    // An empty or gone reference falls back to the tween's own object, so the result is not null.
    return target ? target : &Owner();
}

void Tween::Play() {
    GameObject* target = Target();
    for (const Ref<GameObject>& ref : _activateOnPlay) {
        if (GameObject* object = ref.Get()) object->SetActive(true);
    }
    if (auto* rect = target->GetComponent<RectTransform>()) _origin = rect->AnchoredPosition();
    _elapsed = 0.0f;
    _playing = true;
    Block();
    // Shows the start value at once, so the target does not keep its old look until the first
    // Update or through the delay.
    Apply(0.0f);
}

void Tween::Update() {
    if (!_playing) return;
    const Time& time = Runtime::Get().GetTime();
    _elapsed += _realTime ? time.UnscaledDeltaTime() : time.DeltaTime();
    // With a delay of 0.5 and a duration of 1, progress is 0 at 0.25 s and 0.5 at 1 s, and the
    // tween completes at 1.5 s.
    if (_elapsed >= _delay + _duration) {
        Complete();
        return;
    }
    Apply(_duration > 0.0f ? std::max(0.0f, _elapsed - _delay) / _duration : 1.0f);
}

void Tween::Complete() {
    // The last time step usually lands past the end, so the exact final value is applied here.
    Apply(1.0f);
    // Must come before the deactivations: if one of them disables this tween, OnDisable then finds
    // nothing playing to stop.
    Stop();
    for (const Ref<GameObject>& ref : _deactivateOnEnd) {
        if (GameObject* object = ref.Get()) object->SetActive(false);
    }
    _onComplete.Invoke();
}

void Tween::OnDisable() {
    if (_playing) Stop();
}

void Tween::Stop() {
    // A floating label goes back to where it stood, so the next play starts from there again.
    if (_kind == Kind::FloatAndFade) {
        if (auto* rect = Target()->GetComponent<RectTransform>()) rect->SetAnchoredPosition(_origin);
    }
    _playing = false;
    Unblock();
}

void Tween::Apply(float t) {
    GameObject& target = *Target();
    const float eased = Evaluate(_ease, t);
    const Vector2 value = _from + (_to - _from) * eased;
    auto* rect = target.GetComponent<RectTransform>();
    switch (_kind) {
        case Kind::Alpha: SetAlpha(target, value.x); break;
        case Kind::Scale: {
            // The z scale is read back and kept, as the tween only animates x and y.
            const Vector3 scale = target.GetTransform().LocalScale();
            target.GetTransform().SetLocalScale({value.x, value.y, scale.z});
            break;
        }
        case Kind::Move:
            if (rect) rect->SetAnchoredPosition(value);
            break;
        case Kind::FloatAndFade:
            // From origin (100, 200) with from (0, 0) and to (0, -40), eased progress 0.5 gives
            // (100, 180) at alpha 0.5.
            if (rect) rect->SetAnchoredPosition(_origin + value);
            SetAlpha(target, 1.0f - eased);
            break;
    }
}

void Tween::SetAlpha(GameObject& target, float alpha) const {
    // A canvas group is preferred because its alpha carries down to the children, while a
    // graphic's colour affects that graphic alone.
    if (auto* group = target.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = target.GetComponent<Graphic>()) {
        Color color = graphic->GetColor();
        color.a = std::clamp(alpha, 0.0f, 1.0f);
        graphic->SetColor(color);
    }
}

void Tween::Block() {
    GameObject* target = Target();
    const bool hidesTarget = std::any_of(_deactivateOnEnd.begin(), _deactivateOnEnd.end(),
                                         [target](const Ref<GameObject>& ref) { return ref.Get() == target; });
    // _blocked also marks that a block is held, so playing again during a play does not add a
    // second one that Unblock would leave behind.
    if (!hidesTarget || _blocked) return;
    RectTransform& rect = RectTransform::Require(*target);
    rect.AddInputBlock();
    _blocked = &rect;
}

void Tween::Unblock() {
    // Releases the rect that was blocked, not the current target, and does nothing if that rect is
    // gone.
    if (RectTransform* rect = _blocked.Get()) rect->RemoveInputBlock();
    _blocked.Reset();
}

void Tween::Describe(TypeBuilder<Tween>& t) {
    t.Field("_kind", &Tween::_kind)
        .Field("_target", &Tween::_target)
        .Field("_from", &Tween::_from)
        .Field("_to", &Tween::_to)
        .Field("_duration", &Tween::_duration).Min(0)
        .Field("_delay", &Tween::_delay).Min(0)
        .Field("_ease", &Tween::_ease)
        .Field("_realTime", &Tween::_realTime)
        .Field("_activateOnPlay", &Tween::_activateOnPlay)
        .Field("_deactivateOnEnd", &Tween::_deactivateOnEnd)
        .Field("_onComplete", &Tween::_onComplete)
        .Method("Play", &Tween::Play)
        .Method("Complete", &Tween::Complete);
}

}  // namespace engine::ui
