#include "engine/content/Asset.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class Holder : public Component {
public:
    int _count = 0;
    Ref<GameObject> _other;
    static void Describe(TypeBuilder<Holder>& t) { t.Field("_count", &Holder::_count).Field("_other", &Holder::_other); }
};
BW_REGISTER_TYPE(Holder)

// Writes scene files into a temporary content folder.
class ContentErrorTest : public ::testing::Test {
protected:
    ContentErrorTest() : _root(std::filesystem::temp_directory_path() / ("bw-content-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_root / "scenes");
        RuntimeOptions options;
        options.contentRoot = _root.string();
        _runtime = std::make_unique<Runtime>(options);
    }
    ~ContentErrorTest() override {
        _runtime.reset();
        std::filesystem::remove_all(_root);
    }

    std::string Check(const std::string& text) {
        std::ofstream(_root / "scenes/case.json") << text;
        const platform::Status checked = CheckScene(*_runtime, "case");
        return checked ? "(accepted)" : checked.Message();
    }

    std::filesystem::path _root;
    std::unique_ptr<Runtime> _runtime;
};

std::string SceneWith(const std::string& holderFields) {
    return R"({"format": 1, "type": "Scene", "objects": [{"name": "A", "id": "a", "components": [{"type": "Holder")" +
           holderFields + "}]}]}";
}

}  // namespace

TEST_F(ContentErrorTest, EachKindOfFaultGetsOneMessage) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"{\"format\": 1, ", "scenes/case.json: bad JSON"},
        {R"({"format": 2, "type": "Scene", "objects": []})", "scenes/case.json: format 2 is not supported (expected 1)"},
        {R"({"format": 1, "type": "Scene", "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "scenes/case.json: object \"A\": \"Nope\" is not a component type"},
        {SceneWith(R"(, "_count": "three")"),
         "scenes/case.json: object \"A\", field \"Holder._count\": expected a whole number, found \"three\""},
        {SceneWith(R"(, "_other": "ghost")"),
         "scenes/case.json: object \"A\", field \"Holder._other\": no object or component has the id \"ghost\""},
        {SceneWith(R"(, "_other": "a")"), "(accepted)"},
    };
    for (const auto& c : cases) {
        const std::string message = Check(c.text);
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.text;
    }
}
