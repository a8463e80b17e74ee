/*
 * Tests loading a folder of language files and looking up terms in the current language. The
 * fixture writes a small valid set, an index and one file per language, and a test loads it before
 * switching language or translating. Lookups, warnings and change callbacks all follow the current
 * language, so the order of switches decides the expected results. The last test damages one file
 * at a time and checks that the load fails as a whole with a message naming the culprit.
 */
#include "platform/localisation/Localisation.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::test::TempFolder;

namespace {

class LocalisationTest : public ::testing::Test {
protected:
    // German has no \"Shop\" on purpose: the tests use it as the missing term. English stands
    // first in the index and is the current language after a load.
    void SetUp() override {
        Write("languages.json", R"({"format": 1, "languages": ["English", "German"]})");
        Write("English.json", R"({"format": 1, "language": "English", "terms": {"Free": "Free", "Shop": "Shop"}})");
        Write("German.json", R"({"format": 1, "language": "German", "terms": {"Free": "Gratis"}})");
    }
    void Write(const std::string& name, const std::string& text) { test::WriteText(_folder / name, text); }

    // Members are destroyed in reverse order, so the folder and the log capture outlive the
    // Localisation.
    TempFolder _folder;
    test::LogCapture _log;
    Localisation _terms;
};

}  // namespace

TEST_F(LocalisationTest, TranslatesInTheCurrentLanguage) {
    ASSERT_TRUE(_terms.LoadFolder(_folder.Path()));
    EXPECT_EQ(_terms.Languages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(_terms.CurrentLanguage(), "English");
    EXPECT_EQ(_terms.Translate("Free"), "Free");
    ASSERT_TRUE(_terms.SetCurrentLanguage("German"));
    EXPECT_EQ(_terms.Translate("Free"), "Gratis");
    EXPECT_TRUE(_terms.HasTerm("Free"));
    // The English file has this term, but only the current language is asked.
    EXPECT_FALSE(_terms.HasTerm("Shop"));
}

TEST_F(LocalisationTest, MissingTermComesBackAsItselfAndIsLoggedOncePerLanguage) {
    ASSERT_TRUE(_terms.LoadFolder(_folder.Path()));
    ASSERT_TRUE(_terms.SetCurrentLanguage("German"));
    EXPECT_EQ(_terms.Translate("Shop"), "Shop");
    EXPECT_EQ(_terms.Translate("Shop"), "Shop");
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1);
    ASSERT_TRUE(_terms.SetCurrentLanguage("English"));
    EXPECT_EQ(_terms.Translate("Nowhere"), "Nowhere");
    // The count runs through the whole test: one for \"Shop\" in German, however often it is
    // looked up, and one for \"Nowhere\" in English.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 2);
}

TEST_F(LocalisationTest, LanguageChangeCallbacks) {
    ASSERT_TRUE(_terms.LoadFolder(_folder.Path()));
    std::vector<std::string> heard;
    // The returned handle is what unsubscribes this callback later. The second one's handle is
    // dropped, so it stays subscribed to the end.
    const auto first = _terms.SubscribeLanguageChanged([&](const std::string& language) { heard.push_back(language); });
    _terms.SubscribeLanguageChanged([&](const std::string&) { heard.push_back("second"); });

    ASSERT_TRUE(_terms.SetCurrentLanguage("German"));
    ASSERT_TRUE(_terms.SetCurrentLanguage("German"));  // no change, no call
    _terms.UnsubscribeLanguageChanged(first);
    ASSERT_TRUE(_terms.SetCurrentLanguage("English"));
    // The switch to German calls both in order of subscription, the repeat calls nobody, and the
    // switch to English reaches only the second.
    EXPECT_EQ(heard, (std::vector<std::string>{"German", "second", "second"}));
}

TEST_F(LocalisationTest, UnknownLanguageIsRefused) {
    ASSERT_TRUE(_terms.LoadFolder(_folder.Path()));
    int calls = 0;
    _terms.SubscribeLanguageChanged([&](const std::string&) { ++calls; });
    EXPECT_FALSE(_terms.SetCurrentLanguage("Klingon"));
    // Names are matched with their case.
    EXPECT_FALSE(_terms.SetCurrentLanguage("german"));
    EXPECT_EQ(_terms.CurrentLanguage(), "English");
    EXPECT_EQ(calls, 0);
}

TEST_F(LocalisationTest, LoadErrorsNameTheFileAndTheTerm) {
    // A nest this deep once overflowed the stack while the format was printed for the message.
    const std::string deepFormat = "[" + std::string(100000, '[') + std::string(100000, ']') + "]";
    // Each case replaces one file of the valid set, and expected is a part of the message. When
    // the index lists Dutch without a file for it, the message names Dutch.json and not the index.
    const struct {
        std::string file;
        std::string text;
        std::string expected;
    } cases[] = {
        {"German.json", R"({"language": "German", "format": )" + deepFormat + "}", "German.json: the JSON nests deeper"},
        {"German.json", R"({"format": 2, "language": "German", "terms": {}})", "German.json: format 2"},
        {"German.json", R"({"format": 1, "language": "German", "terms": {"Free": 5}})", "term \"Free\""},
        {"German.json", R"({"format": 1, "language": "French", "terms": {}})", "German.json"},
        {"German.json", R"({"format": 1, "language": "German", "terms": )", "German.json: bad JSON"},
        {"languages.json", R"({"format": 1, "languages": ["English", "Dutch"]})", "Dutch.json: cannot be read"},
        {"languages.json", R"({"format": 1, "languages": []})", "languages.json"},
    };
    for (const auto& c : cases) {
        // Called by hand to restore the valid files; otherwise the German.json broken by one case
        // would still be there for the next.
        SetUp();
        Write(c.file, c.text);
        Localisation terms;
        const Status status = terms.LoadFolder(_folder.Path());
        ASSERT_FALSE(status) << c.text;
        EXPECT_NE(status.Message().find(c.expected), std::string::npos) << status.Message();
        EXPECT_TRUE(terms.Languages().empty()) << "nothing half-loaded";
    }
}
