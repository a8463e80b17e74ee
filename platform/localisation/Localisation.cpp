/*
 * Loads one term table per language from JSON and looks texts up in the current one. LoadFolder
 * reads the language list, then each language's file, into locals, and moves them into the members
 * only after all of them passed. Translate and HasTerm both go through CurrentTerms. Translate
 * also records its misses, so that each is logged once until the next successful load clears the
 * record.
 */
#include "platform/localisation/Localisation.h"

#include "platform/core/JsonParse.h"
#include "platform/fs/Files.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace platform {
namespace fs = std::filesystem;
using Json = nlohmann::json;
namespace {

// A content file of the expected format version, or the failure naming it.
Status ReadVersioned(const fs::path& file, Json& document) {
    const std::optional<std::string> bytes = Files::ReadWhole(file);
    if (!bytes) return Status::Failure(file.string() + ": cannot be read");
    Result<Json> parsed = ParseJson(*bytes);
    if (!parsed) return Status::Failure(file.string() + ": " + parsed.Message());
    // Moves the document out of the result, which is allowed only because the failure case has
    // already returned.
    document = std::move(parsed).Value();
    // Callers rely on this check: value(), as used in ReadTerms, throws on anything but an object.
    if (!document.is_object()) return Status::Failure(file.string() + ": not a JSON object");
    const auto format = document.find("format");
    // The missing case is tested first because end() must not be dereferenced. A quoted "1" is a
    // mismatch too, and the message shows it with its quotes.
    if (format == document.end() || *format != Localisation::FORMAT) {
        return Status::Failure(file.string() + ": format " + (format == document.end() ? "missing" : format->dump()) +
                               ", expected " + std::to_string(Localisation::FORMAT));
    }
    return Status::Ok();
}

// A failure partway leaves the names read so far in languages, so the caller must discard the
// list.
Status ReadLanguageList(const fs::path& file, std::vector<std::string>& languages) {
    Json document;
    if (Status read = ReadVersioned(file, document); !read) return read;
    const auto list = document.find("languages");
    if (list == document.end() || !list->is_array() || list->empty()) {
        return Status::Failure(file.string() + ": \"languages\" must be a list of at least one language");
    }
    for (const Json& language : *list) {
        if (!language.is_string() || language.get_ref<const std::string&>().empty()) {
            return Status::Failure(file.string() + ": every language must be a name");
        }
        // Names must be unique because each one is both a file name and a key of the term map.
        if (std::find(languages.begin(), languages.end(), language) != languages.end()) {
            return Status::Failure(file.string() + ": language " + language.dump() + " is listed twice");
        }
        languages.push_back(language);
    }
    return Status::Ok();
}

using TermTable = std::map<std::string, std::string, std::less<>>;

Status ReadTerms(const fs::path& file, const std::string& language, TermTable& terms) {
    Json document;
    if (Status read = ReadVersioned(file, document); !read) return read;
    // A missing "language" reads as an empty string, which cannot match, as ReadLanguageList
    // rejects empty names.
    if (document.value("language", std::string()) != language) {
        return Status::Failure(file.string() + ": \"language\" must be \"" + language + "\"");
    }
    const auto table = document.find("terms");
    if (table == document.end() || !table->is_object()) return Status::Failure(file.string() + ": \"terms\" missing");
    for (const auto& [term, text] : table->items()) {
        if (!text.is_string()) return Status::Failure(file.string() + ": term \"" + term + "\" is not text");
        // An empty text is accepted, and Translate then returns it as the translation.
        terms.emplace(term, text.get<std::string>());
    }
    return Status::Ok();
}

}  // namespace

Status Localisation::LoadFolder(const fs::path& folder) {
    std::vector<std::string> languages;
    if (Status listed = ReadLanguageList(folder / LANGUAGES_FILE, languages); !listed) return listed;
    std::map<std::string, Terms, std::less<>> terms;
    for (const std::string& language : languages) {
        // terms[language] creates the empty table that ReadTerms fills in place.
        if (Status read = ReadTerms(folder / (language + ".json"), language, terms[language]); !read) return read;
    }
    // Must be worked out before languages is moved from. On the first load _current is empty and
    // matches no name, so the first language is chosen.
    const bool keepCurrent = std::find(languages.begin(), languages.end(), _current) != languages.end();
    _languages = std::move(languages);
    _terms = std::move(terms);
    // front() is valid because ReadLanguageList fails on an empty list.
    if (!keepCurrent) _current = _languages.front();
    _reportedMissing.clear();
    return Status::Ok();
}

bool Localisation::SetCurrentLanguage(std::string_view language) {
    if (std::find(_languages.begin(), _languages.end(), language) == _languages.end()) {
        Log::Warning("Language " + std::string(language) + " is not enabled");
        return false;
    }
    // Choosing the current language again succeeds without calling the subscribers.
    if (_current == language) return true;
    // Set before the raise, so a handler that calls Translate already gets the new language.
    _current = language;
    _languageChanged.Raise(_current);
    return true;
}

// Null until a folder has been loaded; after that _current is always a key of _terms.
const Localisation::Terms* Localisation::CurrentTerms() const {
    const auto found = _terms.find(_current);
    return found != _terms.end() ? &found->second : nullptr;
}

std::string Localisation::Translate(std::string_view term) const {
    const Terms* terms = CurrentTerms();
    if (terms != nullptr) {
        const auto found = terms->find(term);
        if (found != terms->end()) return found->second;
    }
    // The line break keeps the two parts apart: without it, language "A" with term "BC" and
    // language "AB" with term "C" would share a key.
    std::string reportKey = _current + '\n' + std::string(term);
    // insert reports true only for a key not yet in the set, which limits the warning to the first
    // miss.
    if (_reportedMissing.insert(std::move(reportKey)).second) {
        const std::string language = _current.empty() ? "any language" : _current;
        Log::Warning("No translation of \"" + std::string(term) + "\" in " + language);
    }
    return std::string(term);
}

// Unlike Translate, a miss here is neither logged nor recorded.
bool Localisation::HasTerm(std::string_view term) const {
    const Terms* terms = CurrentTerms();
    return terms != nullptr && terms->find(term) != terms->end();
}

// The handler stays until its token is given back, so anything it refers to must outlive the
// subscription.
Localisation::LanguageChanged::Token Localisation::SubscribeLanguageChanged(LanguageChanged::Handler handler) {
    return _languageChanged.Subscribe(std::move(handler));
}

void Localisation::UnsubscribeLanguageChanged(LanguageChanged::Token token) { _languageChanged.Unsubscribe(token); }

}  // namespace platform
