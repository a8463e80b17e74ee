#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace game {

// A floating "+30" or "-10" beside a currency counter; its authored animation ends by destroying it.
class CurrencyDifferenceText : public engine::Component {
public:
    void SetText(const std::string& text);
    // Bound to the end of its float-and-fade animation.
    void DestroyText();

    static void Describe(engine::TypeBuilder<CurrencyDifferenceText>& t);

private:
    engine::Ref<engine::ui::Text> _text;
};

}  // namespace game
