#pragma once

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "tests/support/RuntimeFixture.h"

#include <string>

namespace ui_test {

// A headless runtime with small canvases built in code. The screen is the reference
// size, so canvas units are screen pixels.
class UiTest : public testing_support::RuntimeTest {
protected:
    engine::ui::UiService& Ui() { return *Rt().Service<engine::ui::UiService>(); }

    engine::GameObject& MakeCanvas(const std::string& name, int sortOrder = 0) {
        engine::GameObject& object = Rt().CreateObject(name);
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Canvas>().SetSortOrder(sortOrder);
        return object;
    }

    // A child placed by its top-left corner in its parent's units.
    engine::GameObject& MakeBox(const std::string& name, engine::GameObject& parent, float x, float y, float width,
                                float height) {
        engine::GameObject& object = Rt().CreateObject(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({width, height});
        return object;
    }

    engine::GameObject& MakeImage(const std::string& name, engine::GameObject& parent, float x, float y, float width,
                                  float height) {
        engine::GameObject& object = MakeBox(name, parent, x, y, width, height);
        object.AddComponent<engine::ui::Image>();
        return object;
    }

    // A button that counts its clicks into `clicks`.
    engine::ui::Button& MakeButton(const std::string& name, engine::GameObject& parent, float x, float y, float width,
                                   float height, int& clicks) {
        engine::GameObject& object = MakeImage(name, parent, x, y, width, height);
        auto& button = object.AddComponent<engine::ui::Button>();
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    // A touch down and up at a screen point, then one frame.
    void Tap(float x, float y) {
        Ui().Input().TouchDown(0, {x, y});
        Ui().Input().TouchUp(0, {x, y});
        Frames(1);
    }

    engine::GameObject* HitAt(float x, float y) {
        const engine::ui::HitEntry* hit = Ui().HitTest({x, y});
        return hit ? hit->object : nullptr;
    }
};

}  // namespace ui_test
