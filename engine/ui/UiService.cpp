/*
 * Keeps the list of canvases and turns it into touch catchers and a quad list. RunPasses is the
 * one path for both: it gathers the enabled root canvases in sort order and lays them out into
 * _hits, with quads only when given a draw context. Pointer events go through the router, which
 * asks FindHit what lies under a point. _hitsFresh ties the two together: a new frame, a resize or
 * handled input clears it, and the next FindHit lays out again.
 */
#include "engine/ui/UiService.h"

#include "engine/input/InputService.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Walks from the object up through its parents, so a disabled canvas anywhere above counts, not
// just the nearest one.
bool OnDisabledCanvas(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const auto* canvas = t->Owner().GetComponent<Canvas>();
        if (canvas && !canvas->Enabled()) return true;
    }
    return false;
}

// A Selectable answers for itself; a control of another type has only the input block at its
// object to go by.
bool TakesInput(Component& control) {
    if (const auto* selectable = dynamic_cast<const Selectable*>(&control)) return selectable->IsInteractable();
    return !RectTransform::InputBlockedAt(control.Owner());
}

}  // namespace

UiService::UiService(Runtime& runtime)
    : _runtime(runtime),
      _screenSize{RenderService::HEADLESS_WIDTH, RenderService::HEADLESS_HEIGHT},
      _router([this](Vector2 screen) { return FindHit(screen); }) {
    AttachInput(nullptr);
}

UiService::~UiService() = default;

void UiService::SetScreenSize(int width, int height) {
    _screenSize = {static_cast<float>(width), static_cast<float>(height)};
    _hitsFresh = false;
}

void UiService::AttachInput(InputState* input) {
    // The input service comes before this one, so it is there already.
    _input = input ? input : &_runtime.Service<InputService>()->State();
    _router.Reset();
}

// The render service comes after this one: it is looked up at first use.
TextureRegistry& UiService::Textures() {
    return _textures ? *_textures : _runtime.Service<RenderService>()->Textures();
}

FontLibrary& UiService::Fonts() { return _fonts ? *_fonts : _runtime.Service<RenderService>()->Fonts(); }

void UiService::AttachResources(TextureRegistry* textures, FontLibrary* fonts) {
    _textures = textures;
    _fonts = fonts;
}

void UiService::AddCanvas(Canvas& canvas) { _canvases.emplace_back(&canvas); }

void UiService::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&canvas](const Ref<Canvas>& ref) { return ref.Get() == &canvas || !ref; });
}

void UiService::CollectRoots() {
    _roots.clear();
    for (const Ref<Canvas>& ref : _canvases) {
        Canvas* canvas = ref.Get();
        if (canvas && canvas->Enabled() && canvas->Owner().ActiveInHierarchy() && canvas->IsRoot()) {
            _roots.push_back(canvas);
        }
    }
    // The sort is stable, so canvases with equal SortOrder keep the order they were added in;
    // later roots are laid out later and so lie on top.
    std::stable_sort(_roots.begin(), _roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
}

void UiService::RunPasses(UiDrawContext* draw) {
    CollectRoots();
    _hits.clear();
    UiLayoutPass pass(_screenSize, &_hits, draw);
    for (Canvas* root : _roots) pass.Run(*root);
    _hitsFresh = true;
}

void UiService::LayoutNow() { RunPasses(nullptr); }

const HitEntry* UiService::HitTest(Vector2 screen) {
    LayoutNow();
    return FindHit(screen);
}

const HitEntry* UiService::FindHit(Vector2 screen) {
    if (!_hitsFresh) LayoutNow();
    // Catchers are in draw order, so the search runs backwards and the first match is the
    // top-most. The returned pointer goes into _hits and lasts only until the next pass refills
    // it.
    for (auto it = _hits.rbegin(); it != _hits.rend(); ++it) {
        if (it->Catches(screen)) return &*it;
    }
    return nullptr;
}

bool UiService::Click(GameObject& object, std::string& refusal) {
    PressHandler* handler = UiEventRouter::FindHandler<PressHandler>(&object);
    auto* control = dynamic_cast<Component*>(handler);
    // The first check that fails gives the reason: an inactive object on a disabled canvas is
    // reported only as inactive.
    if (!object.ActiveInHierarchy()) {
        refusal = "is inactive";
    } else if (OnDisabledCanvas(object)) {
        refusal = "is on a disabled canvas";
    } else if (!control) {
        refusal = "is not a control";
    } else if (!TakesInput(*control)) {
        refusal = "is not interactable";
    } else {
        PointerEventData data;
        const auto* rect = control->Owner().GetComponent<RectTransform>();
        // The tap lands at the middle of the control's rect: x 100 and width 40 give 120. Without
        // a RectTransform the position keeps its default.
        if (rect) {
            const RectF screen = rect->ScreenRect();
            data.position = data.pressPosition = {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
        }
        handler->OnPointerDown(data);
        handler->OnPointerUp(data);
        handler->OnPointerClick(data);
        _hitsFresh = false;
        return true;
    }
    return false;
}

void UiService::Route(std::span<const PointerEvent> events) {
    for (const PointerEvent& event : events) {
        // A handler may show, hide or move controls: find the catchers again for the next event.
        if (_router.Route(event)) _hitsFresh = false;
    }
}

void UiService::BuildDrawList() {
    _quads.clear();
    UiDrawContext context{_quads, *this, _runtime.Options().contentRoot};
    RunPasses(&context);
}

void UiService::AppendTo(RenderFrame& frame) const { frame.ui.insert(frame.ui.end(), _quads.begin(), _quads.end()); }

void UiService::BeginFrame() {
    _hitsFresh = false;
    Route(_input->PointerEvents());
}

void UiService::Render() { BuildDrawList(); }

}  // namespace engine::ui
