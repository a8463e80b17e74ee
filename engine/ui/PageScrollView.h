#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/content/WiredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class RectTransform;

// A horizontal scroller of pages: every child of its content is a page as wide as this view,
// inactive ones too, side by side in child order. A drag moves the pages; on release it glides
// to the nearest page, or to the next one when the drag went past the swipe threshold, and tells
// the page it settled on.
class PageScrollView : public Component, public DragHandler {
public:
    int CurrentPage() const { return _currentPage; }
    int PageCount() const;
    // Glides to a page (clamped), or jumps there at once.
    void GoToPage(int page, bool immediately = false);
    // Places the pages again (after pages were added or removed).
    void LayoutPages();
    WiredEvent<int>& OnPageSettled() { return _onPageSettled; }

    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    static void Describe(TypeBuilder<PageScrollView>& t);

private:
    float PageWidth() const;
    void SetOffset(float offset);
    void Settle();

    Ref<RectTransform> _content;
    float _snapSpeed = 12.0f;       // how fast it glides: the rate of an exponential approach, per second
    float _swipeThreshold = 0.15f;  // fraction of a page a drag must cover to turn it
    WiredEvent<int> _onPageSettled;

    int _currentPage = 0;
    int _targetPage = 0;
    int _dragStartPage = 0;
    float _offset = 0.0f;  // canvas units scrolled from the first page
    float _dragStartOffset = 0.0f;
    bool _dragging = false;
    bool _settled = true;
    int _laidOutCount = -1;
    float _laidOutWidth = -1.0f;
};

}  // namespace engine::ui
