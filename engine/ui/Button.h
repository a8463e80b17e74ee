#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/content/WiredEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A control that runs its wired calls (and code listeners) when clicked while interactable.
class Button : public Selectable {
public:
    WiredEvent<>& OnClick() { return _onClick; }
    // Clicks it as a tap would: refused (false) when it does not take input now.
    bool Press();

    void OnPointerClick(const PointerEventData& data) override;
    static void Describe(TypeBuilder<Button>& t);

private:
    WiredEvent<> _onClick;
};

}  // namespace engine::ui
