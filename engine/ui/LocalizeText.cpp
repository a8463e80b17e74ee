/*
 * Writes a term's translation into the label on enable, on a language change and when an enabled
 * component gets another term.
 */
#include "engine/ui/LocalizeText.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"

namespace engine::ui {

void LocalizeText::SetTerm(std::string term) {
    _term = std::move(term);
    // While disabled only the term is stored; OnEnable translates it later.
    if (IsActiveAndEnabled()) Localize();
}

void LocalizeText::Localize() {
    // An empty term leaves the label as it is and raises no event.
    if (_term.empty()) return;
    if (auto* text = GetComponent<Text>()) text->SetText(Runtime::Get().Platform().Terms().Translate(_term));
    _onLocalize.Invoke();
}

void LocalizeText::OnEnable() {
    // The callback captures this, so OnDisable must end the subscription.
    _subscription = Runtime::Get().Platform().Terms().SubscribeLanguageChanged([this](const std::string&) { Localize(); });
    Localize();
}

void LocalizeText::OnDisable() {
    Runtime::Get().Platform().Terms().UnsubscribeLanguageChanged(_subscription);
    _subscription = 0;
}

void LocalizeText::Describe(TypeBuilder<LocalizeText>& t) {
    t.Field("_term", &LocalizeText::_term).Field("_onLocalize", &LocalizeText::_onLocalize).Method("Localize", &LocalizeText::Localize);
}

}  // namespace engine::ui
