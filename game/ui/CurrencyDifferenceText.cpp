/*
 * Writes the given text into its label, if one is bound, and destroys the whole owning object in
 * DestroyText, which Describe registers by name so that authored content can call it.
 */
#include "game/ui/CurrencyDifferenceText.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"

namespace game {

void CurrencyDifferenceText::SetText(const std::string& text) {
    if (engine::ui::Text* label = _text.Get()) label->SetText(text);
}

void CurrencyDifferenceText::DestroyText() { engine::Runtime::Get().Destroy(Owner()); }

void CurrencyDifferenceText::Describe(engine::TypeBuilder<CurrencyDifferenceText>& t) {
    t.Field("_text", &CurrencyDifferenceText::_text).Method("DestroyText", &CurrencyDifferenceText::DestroyText);
}

}  // namespace game
