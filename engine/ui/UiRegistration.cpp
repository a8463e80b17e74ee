/*
 * Ties the UI's component types to text names and adds the UI service, in one flat function with
 * no state of its own. A new component needs its include above and a line in the list.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/RuntimeService.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/LocalizeText.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReorderableList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

void RegisterUi() {
    // The string is given apart from the C++ name, so renaming a class leaves it as it was; the
    // two stay alike only by hand.
    RegisterType<AspectRatioFitter>("AspectRatioFitter");
    RegisterType<Button>("Button");
    RegisterType<Canvas>("Canvas");
    RegisterType<CanvasGroup>("CanvasGroup");
    RegisterType<Dropdown>("Dropdown");
    RegisterType<FontMaterial>("FontMaterial");
    RegisterType<Graphic>("Graphic");
    RegisterType<GridLayoutGroup>("GridLayoutGroup");
    RegisterType<Image>("Image");
    RegisterType<Joystick>("Joystick");
    RegisterType<LayoutGroup>("LayoutGroup");
    RegisterType<LinearLayoutGroup>("LinearLayoutGroup");
    // These two come in through the headers above without one of their own, and are registered
    // beside LinearLayoutGroup under their own names.
    RegisterType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterType<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterType<LocalizeText>("LocalizeText");
    RegisterType<PageScrollView>("PageScrollView");
    RegisterType<RectMask>("RectMask");
    RegisterType<RectTransform>("RectTransform");
    RegisterType<ReorderableList>("ReorderableList");
    RegisterType<ScrollRect>("ScrollRect");
    RegisterType<Selectable>("Selectable");
    RegisterType<Slider>("Slider");
    RegisterType<Text>("Text");
    RegisterType<Toggle>("Toggle");
    RegisterType<ToggleGroup>("ToggleGroup");
    RegisterType<Tween>("Tween");
    // The service goes by its type alone. Its constructor asks the runtime for InputService, which
    // must exist by then; RenderService is looked up later, on first use.
    RegisterService<UiService>();
}

}  // namespace engine::ui
