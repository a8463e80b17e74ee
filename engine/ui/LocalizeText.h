#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/content/WiredEvent.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <string>

namespace engine::ui {

// Binds the text label on its object to a term: the label shows the term's translation while
// enabled and is translated again on every language change; the wired calls run after each
// translation (a per-language font material hooks in there).
class LocalizeText : public Component {
public:
    const std::string& Term() const { return _term; }
    // Binds another term and translates it at once when enabled.
    void SetTerm(std::string term);
    // Writes the translation of the term into the label.
    void Localize();
    WiredEvent<>& OnLocalize() { return _onLocalize; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<LocalizeText>& t);

private:
    std::string _term;
    WiredEvent<> _onLocalize;
    std::uint64_t _subscription = 0;
};

}  // namespace engine::ui
