#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Status.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Term tables per language and the current language. A folder holds languages.json, the enabled
// languages in the order the language choice shows them:
//   {"format": 1, "languages": ["English", "German"]}
// and one file per language, named after it:
//   {"format": 1, "language": "English", "terms": {"Free": "Free", ...}}
class Localisation {
public:
    using LanguageChanged = Signal<const std::string&>;

    static constexpr int FORMAT = 1;
    static constexpr const char* LANGUAGES_FILE = "languages.json";

    // Loads every enabled language; on failure nothing changes and the message names the file
    // (and the term). The current language stays when still enabled, else becomes the first.
    Status LoadFolder(const std::filesystem::path& folder);

    // The enabled languages in their own order.
    const std::vector<std::string>& Languages() const { return _languages; }
    // Empty until a folder is loaded.
    const std::string& CurrentLanguage() const { return _current; }
    // Switches language and tells the subscribers; false (and no change) for a language not enabled.
    bool SetCurrentLanguage(std::string_view language);

    // The term in the current language; a term the language lacks comes back as itself (logged once).
    std::string Translate(std::string_view term) const;
    // Whether the current language has the term.
    bool HasTerm(std::string_view term) const;

    // Called with the new language after every change; Unsubscribe with the returned token.
    LanguageChanged::Token SubscribeLanguageChanged(LanguageChanged::Handler handler);
    void UnsubscribeLanguageChanged(LanguageChanged::Token token);

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    const Terms* CurrentTerms() const;

    std::vector<std::string> _languages;
    std::map<std::string, Terms, std::less<>> _terms;
    std::string _current;
    LanguageChanged _languageChanged;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace platform
