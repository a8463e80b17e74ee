/*
 * Scrolls sideways through pages as wide as the view and snaps to one of them. LayoutPages places
 * the content's children side by side; dragging moves _offset directly, and releasing picks a
 * target page that LateUpdate eases towards. All movement goes through SetOffset, which clamps it
 * and updates the nearest page. Settle ends a move and raises the event.
 */
#include "engine/ui/PageScrollView.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

int PageScrollView::PageCount() const {
    const RectTransform* content = _content.Get();
    return content ? content->GetTransform().ChildCount() : 0;
}

float PageScrollView::PageWidth() const {
    const auto* rect = Owner().GetComponent<RectTransform>();
    return rect ? rect->Size().x : 0.0f;
}

void PageScrollView::LayoutPages() {
    RectTransform* content = _content.Get();
    if (!content) return;
    // Before the first layout the view has no width yet.
    if (PageWidth() <= 0.0f) Runtime::Get().Service<UiService>()->LayoutNow();
    const float width = PageWidth();
    const int count = PageCount();
    // Anchored to the left edge and stretched from bottom to top, so a size delta of 0 in y means
    // full height and x is the plain width; the pages below use the same scheme.
    content->SetAnchorMin({0.0f, 0.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 0.0f});
    content->SetSizeDelta({width * static_cast<float>(count), 0.0f});
    for (int i = 0; i < count; ++i) {
        RectTransform& page = RectTransform::Require(content->GetTransform().GetChild(i)->Owner());
        page.SetAnchorMin({0.0f, 0.0f});
        page.SetAnchorMax({0.0f, 1.0f});
        page.SetPivot({0.0f, 0.0f});
        page.SetAnchoredPosition({width * static_cast<float>(i), 0.0f});
        page.SetSizeDelta({width, 0.0f});
    }
    // LateUpdate compares these with the current values to notice that pages must be placed again.
    _laidOutCount = count;
    _laidOutWidth = width;
    // A new width changes every page's offset, so the view jumps to the target page's new place
    // without easing.
    SetOffset(width * static_cast<float>(_targetPage));
}

void PageScrollView::GoToPage(int page, bool immediately) {
    // Without pages the target is 0. Clearing _settled lets LateUpdate start easing.
    _targetPage = std::clamp(page, 0, std::max(0, PageCount() - 1));
    _settled = false;
    if (immediately) {
        SetOffset(PageWidth() * static_cast<float>(_targetPage));
        Settle();
    }
}

void PageScrollView::SetOffset(float offset) {
    _offset = std::clamp(offset, 0.0f, PageWidth() * static_cast<float>(std::max(0, PageCount() - 1)));
    if (RectTransform* content = _content.Get()) content->SetAnchoredPosition({-_offset, 0.0f});
    const float width = PageWidth();
    // The nearest page, so it changes halfway: offset 460 at width 300 is 1.53 and gives page 2.
    if (width > 0.0f) _currentPage = static_cast<int>(std::lround(_offset / width));
}

void PageScrollView::Settle() {
    _settled = true;
    _currentPage = _targetPage;
    _onPageSettled.Invoke(_currentPage);
}

void PageScrollView::Start() { LayoutPages(); }

void PageScrollView::LateUpdate() {
    // Pages added or removed, or a new view width, are placed again by themselves.
    if (PageCount() != _laidOutCount || PageWidth() != _laidOutWidth) LayoutPages();
    if (_dragging || _settled) return;
    const float target = PageWidth() * static_cast<float>(_targetPage);
    const float dt = Runtime::Get().GetTime().UnscaledDeltaTime();
    // Covers a share of the remaining way that depends on elapsed time, so the pace does not hang
    // on the frame rate: speed 10 over 0.1 s covers about 63 percent.
    const float next = _offset + (target - _offset) * (1.0f - std::exp(-_snapSpeed * dt));
    // Easing only approaches the target, so the last half unit is closed in one step and the move
    // can settle.
    if (std::fabs(target - next) < 0.5f) {
        SetOffset(target);
        Settle();
    } else {
        SetOffset(next);
    }
}

void PageScrollView::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    _dragStartPage = _currentPage;
    _dragStartOffset = _offset;
}

void PageScrollView::OnDrag(const PointerEventData& data) {
    const auto* rect = Owner().GetComponent<RectTransform>();
    // Pointer deltas are screen pixels and offsets are the view's units: at scale 2, a drag of 40
    // pixels moves 20. A missing rect or zero scale counts as 1.
    const float scale = rect && rect->ToScreen().scale.x != 0.0f ? rect->ToScreen().scale.x : 1.0f;
    SetOffset(_offset - data.delta.x / scale);
}

void PageScrollView::OnEndDrag(const PointerEventData&) {
    _dragging = false;
    const float width = PageWidth();
    const float moved = width > 0.0f ? (_offset - _dragStartOffset) / width : 0.0f;
    int page = _dragStartPage;
    // The move is measured in page widths. Past the threshold it turns at least one page: with
    // threshold 0.1, a move of 0.2 rounds to 0 but still gives 1, and 2.4 gives 2.
    if (moved > _swipeThreshold) page = _dragStartPage + std::max(1, static_cast<int>(std::lround(moved)));
    if (moved < -_swipeThreshold) page = _dragStartPage - std::max(1, static_cast<int>(std::lround(-moved)));
    // A shorter move keeps the page the drag started on, so the view eases back to it and settles
    // again.
    GoToPage(page);
}

void PageScrollView::Describe(TypeBuilder<PageScrollView>& t) {
    t.Field("_content", &PageScrollView::_content)
        .Field("_snapSpeed", &PageScrollView::_snapSpeed).Min(0)
        .Field("_swipeThreshold", &PageScrollView::_swipeThreshold)
        .Field("_onPageSettled", &PageScrollView::_onPageSettled);
}

}  // namespace engine::ui
