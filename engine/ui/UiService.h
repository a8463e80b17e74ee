#pragma once

#include "engine/input/InputState.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderFrame.h"
#include "engine/runtime/RuntimeService.h"
#include "engine/ui/UiEventRouter.h"
#include "engine/ui/UiLayoutPass.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class FontLibrary;
class Runtime;
class TextureRegistry;
}  // namespace engine

namespace engine::ui {

class Canvas;

// The canvases of the run: at the start of each frame it routes the frame's pointer events to the
// controls, and at render it lays every canvas out and builds the UI draw list (quads in screen
// pixels, y from the top), which the render service draws over the scene. It reads the input
// service's state and draws with the render service's textures and fonts unless others are
// attached. Main thread only.
class UiService : public RuntimeService {
public:
    explicit UiService(Runtime& runtime);
    ~UiService() override;

    // Screen pixels; the render service's headless screen until the window tells its size.
    Vector2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(int width, int height);

    // The input the UI reads pointer events from; null goes back to the input service's.
    InputState& Input() { return *_input; }
    void AttachInput(InputState* input);
    // The texture registry and fonts the UI draws with; null goes back to the render service's.
    TextureRegistry& Textures();
    FontLibrary& Fonts();
    void AttachResources(TextureRegistry* textures, FontLibrary* fonts);

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Lays every canvas out now and refreshes the touch catchers.
    void LayoutNow();
    // The top-most touch catcher at a screen point, from a fresh layout; null over no UI.
    const HitEntry* HitTest(Vector2 screen);
    // True when a touch at this point would land on the UI.
    bool IsPointerOverUi(Vector2 screen) { return HitTest(screen) != nullptr; }
    // True while the pointer is held after going down on the UI.
    bool IsPointerOverUi(int pointerId) const { return _router.IsPressedOnUi(pointerId); }
    // Clicks the control at or above an object as a tap on it would, without looking for what lies
    // on top; false, with the reason, when it is inactive, on a disabled canvas, no control or
    // does not take input now.
    bool Click(GameObject& object, std::string& refusal);
    // Sends pointer events to the controls now, in order.
    void Route(std::span<const PointerEvent> events);

    // Lays out and builds the draw list now (Render does it every frame).
    void BuildDrawList();
    // The quads of the last draw list, in draw order.
    const std::vector<UiQuad>& DrawList() const { return _quads; }
    // Appends the last draw list to a frame's UI layer.
    void AppendTo(RenderFrame& frame) const;

    void BeginFrame() override;
    void Render() override;
    void EndFrame() override { _hitsFresh = false; }

private:
    void RunPasses(UiDrawContext* draw);
    // HitTest on the catchers of the last layout while nothing changed since.
    const HitEntry* FindHit(Vector2 screen);
    void CollectRoots();

    Runtime& _runtime;
    Vector2 _screenSize;
    InputState* _input = nullptr;
    TextureRegistry* _textures = nullptr;
    FontLibrary* _fonts = nullptr;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Canvas*> _roots;
    std::vector<HitEntry> _hits;
    bool _hitsFresh = false;
    std::vector<UiQuad> _quads;
    UiEventRouter _router;
};

}  // namespace engine::ui
