/*
 * Feeds faulty scene and template files to the content checks and compares the messages, which
 * should name the file, the object and the field at fault. Each test writes its files below a
 * temporary content root, then has the harness's runtime check them; files that a scene refers to
 * must be written before that check. Holder offers fields with different kinds of limits, and
 * SceneWith puts one on an object "A" so that FieldOfA can build the start of the expected
 * message. The last test turns from Holder to the engine's own components.
 */
#include "engine/content/Asset.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "engine/runtime/Runtime.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace engine;

namespace {

// Kept in one byte, so a number from the JSON has to be checked before it is narrowed to this
// type.
enum class Mood : uint8_t { Calm, Wild };

// A described type inside a list: its limit applies to each element, and the message gives the
// index, as in "Holder._inners[1]._size".
struct Inner {
    float _size = 0;
    static void Describe(TypeBuilder<Inner>& t) { t.Field("_size", &Inner::_size).Min(0); }
};

class Holder : public Component {
public:
    int _count = 0;
    float _low = 0;
    float _high = 1;
    Vector3 _offset;
    Mood _mood = Mood::Calm;
    std::string _kind = "Dog";
    std::vector<Inner> _inners;
    Ref<GameObject> _other;
    Ref<Holder> _peer;
    Template* _source = nullptr;

    // Covers what no single field's limit can: how two fields relate. Equal values pass, as only
    // _high < _low is refused.
    void Validate(LoadContext& ctx) const {
        // Names the field before Fail is called, so that the message points at _high.
        ctx.SetField("Holder._high");
        if (_high < _low) ctx.Fail("must not be below _low");
    }

    // A limit belongs to the Field call just before it, so the order of this chain matters. On the
    // vector, Min(-5) holds for each component: [0, -6, 0] is refused for its -6. The first
    // argument of OneOf is the noun for the message, "no kind of animal is called ...".
    static void Describe(TypeBuilder<Holder>& t) {
        t.Field("_count", &Holder::_count)
            .Range(0, 10)
            .Field("_low", &Holder::_low)
            .Field("_high", &Holder::_high)
            .Field("_offset", &Holder::_offset)
            .Min(-5)
            .Field("_mood", &Holder::_mood)
            .Range(0, 1)
            .Field("_kind", &Holder::_kind)
            .OneOf("kind of animal", [](std::string_view kind) { return kind == "Dog" || kind == "Cat"; })
            .Field("_inners", &Holder::_inners)
            .Field("_other", &Holder::_other)
            .Field("_peer", &Holder::_peer)
            .Field("_source", &Holder::_source)
            .Validate(&Holder::Validate);
    }
};

// Writes content files into a temporary content folder and checks them as the game's start does.
class ContentErrorTest : public ::testing::Test {
protected:
    ContentErrorTest() {
        std::filesystem::create_directories(_root / "scenes");
        std::filesystem::create_directories(_root / "templates");
        // The fixture project's layers, agent types and areas, which the limits check names against.
        std::filesystem::create_directories(_root / "defs");
        std::filesystem::copy_file(std::string(BW_TEST_DIR) + "/fixtures/content/defs/project_settings.json",
                                   _root / "defs/project_settings.json");
        RegisterType<Holder>("Holder");
        // Made last, when the settings file is in place and Holder is registered, so that the
        // runtime starts with both.
        _harness = std::make_unique<testing_support::Harness>(testing_support::HarnessOptions{.contentRoot = _root.Path().string()});
    }

    void Write(const std::string& path, const std::string& text) { platform::test::WriteText(_root / path, text); }

    // Writes over the same file on each call, which is why most expected messages start with
    // "scenes/case.json". Success gives "(accepted)", so one string comparison serves for both
    // outcomes.
    std::string Check(const std::string& sceneText) {
        Write("scenes/case.json", sceneText);
        const platform::Status checked = CheckScene(_harness->Rt(), "case");
        return checked ? "(accepted)" : checked.Message();
    }

    // Each scene text with the start of the message it must give.
    void ExpectMessages(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [text, expected] : cases) {
            // Only the start is compared: the message is cut to the expected text's length, so
            // "bad JSON" matches whatever detail follows it. A message shorter than expected still
            // fails.
            const std::string message = Check(text);
            EXPECT_EQ(message.substr(0, expected.size()), expected) << text;
        }
    }

    // A fault can turn up while the template loads or in the check after it; the caller gets the
    // message of whichever stage failed first.
    std::string CheckTemplateFile(const std::string& path) {
        const platform::Result<Template*> source = _harness->Rt().Service<AssetDatabase>()->Load<Template>(path);
        if (!source) return source.Message();
        const platform::Status checked = CheckTemplate(_harness->Rt(), **source);
        return checked ? "(accepted)" : checked.Message();
    }

    // Declared before the harness and so destroyed after it: the folder object outlives the
    // runtime that reads from it.
    platform::test::TempFolder _root;
    std::unique_ptr<testing_support::Harness> _harness;
};

// The fields are pasted right after "type": "Holder", so they must start with a comma, or be
// empty. Object "b" has no components, which the test of a wrong _peer relies on.
std::string SceneWith(const std::string& holderFields) {
    return R"({"format": 1, "type": "Scene", "objects": [{"name": "A", "id": "a", "components": [{"type": "Holder")" +
           holderFields + "}]}, {\"name\": \"B\", \"id\": \"b\"}]}";
}

// Takes one or more objects as text, with commas between them.
std::string SceneOf(const std::string& objects) {
    return R"({"format": 1, "type": "Scene", "objects": [)" + objects + "]}";
}

std::string TemplateOf(const std::string& object) {
    return R"({"format": 1, "type": "Template", "object": )" + object + "}";
}

// Where a message about a field of object A in the case's scene starts.
std::string FieldOfA(const std::string& field) { return "scenes/case.json: object \"A\", field \"" + field + "\": "; }

// An object nested `levels` deep, the deepest one being `innermost`.
std::string Nest(int levels, const std::string& innermost) {
    // Each level opens an object and a "children" array, so it costs two levels of JSON but one
    // level of objects. The two limits tested below are therefore reached at different depths.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
    text += innermost;
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

}  // namespace

TEST_F(ContentErrorTest, EachKindOfFaultGetsOneMessage) {
    // The first text breaks off in the middle of an object. The last case shows that an object may
    // refer to itself by its id.
    ExpectMessages({
        {"{\"format\": 1, ", "scenes/case.json: bad JSON"},
        {R"({"format": 2, "type": "Scene", "objects": []})",
         "scenes/case.json: format 2 is not supported (expected 1)"},
        {R"({"format": 1, "type": "Scene", "objects": [], "lights": []})", "scenes/case.json: unknown key \"lights\""},
        {SceneOf(R"({"name": "A", "components": [{"type": "Nope"}]})"),
         "scenes/case.json: object \"A\": \"Nope\" is not a component type"},
        {SceneWith(R"(, "_count": "three")"), FieldOfA("Holder._count") + "expected a whole number, found \"three\""},
        {SceneWith(R"(, "_other": "ghost")"),
         FieldOfA("Holder._other") + "no object or component has the id \"ghost\""},
        {SceneWith(R"(, "_other": "a")"), "(accepted)"},
    });
}

TEST_F(ContentErrorTest, MessagesNameTheObjectAtFaultAndTypesByTheirContentNames) {
    Write("templates/plain.json", TemplateOf(R"({"name": "Plain"})"));
    std::filesystem::create_directories(_root / "defs");
    // A file that exists but holds another type, so that the _source case fails on the type and
    // not on a missing asset.
    Write("defs/paint.json", R"({"format": 1, "type": "Material"})");
    // "b" is a known id here, unlike "ghost" in the test above, so the message for _peer must be
    // about the missing Holder.
    ExpectMessages({
        // The sibling before the broken object used to take the blame.
        {SceneOf(R"({"name": "Environment", "children": [{"name": "Pavement"}, {"name": "Beach", "colour": 1}]})"),
         "scenes/case.json: object \"Environment/Beach\": unknown key \"colour\""},
        {SceneOf(R"({"name": "Pavement"}, {"name": "Beach", "template": "templates/none.json"})"),
         "scenes/case.json: object \"Beach\", field \"template\": no asset at \"templates/none.json\""},
        {SceneWith(R"(, "_peer": "b")"), FieldOfA("Holder._peer") + "the object \"b\" is no Holder and has none"},
        {SceneWith(R"(, "_inners": [{"_size": 1}, {"_size": -2}])"),
         FieldOfA("Holder._inners[1]._size") + "-2 is out of range"},
        {SceneWith(R"(, "_source": "defs/paint.json")"),
         FieldOfA("Holder._source") + "\"defs/paint.json\" is a Material, not a Template"},
        {SceneWith(R"(, "_source": "templates/plain.json")"), "(accepted)"},
    });
}

TEST_F(ContentErrorTest, ValuesPastTheirLimitsAreRefusedNamingTheField) {
    // _low has no limit of its own; 1e39 is refused because it is more than a float can hold
    // (about 3.4e38). With _low 2 and _high 1 each value passes alone and Validate refuses the
    // pair. The accepted case sits right on the limits 10, 1 and -5, which shows that they are
    // inclusive.
    ExpectMessages({
        {SceneWith(R"(, "_count": 11)"),
         FieldOfA("Holder._count") + "11 is out of range: it must be at least 0 and at most 10"},
        {SceneWith(R"(, "_offset": [0, -6, 0])"), FieldOfA("Holder._offset") + "-6 is out of range"},
        {SceneWith(R"(, "_low": 1e39)"), FieldOfA("Holder._low") + "the number 1e+39 is out of range"},
        {SceneWith(R"(, "_mood": 2)"), FieldOfA("Holder._mood") + "2 is out of range"},
        // 257 would wrap round to 1 in the enum's byte, and so read as Wild.
        {SceneWith(R"(, "_mood": 257)"), FieldOfA("Holder._mood") + "257 is out of range"},
        {SceneWith(R"(, "_kind": "Parrot")"), FieldOfA("Holder._kind") + "no kind of animal is called \"Parrot\""},
        {SceneWith(R"(, "_low": 2, "_high": 1)"), FieldOfA("Holder._high") + "must not be below _low"},
        {SceneOf(R"({"name": "A", "position": [0, 1e39, 0]})"),
         FieldOfA("position") + "the number 1e+39 is out of range"},
        {SceneOf(R"({"name": "A", "position": [2e5, 0, 0]})"), FieldOfA("position") + "200000 is out of range"},
        {SceneOf(R"({"name": "A", "layer": 32})"),
         FieldOfA("layer") + "32 is out of range: it must be at least 0 and at most 31"},
        {SceneWith(R"(, "_count": 10, "_mood": 1, "_kind": "Cat", "_offset": [-5, 0, 5])"), "(accepted)"},
    });
}

TEST_F(ContentErrorTest, AnOverrideIsCheckedWithTheTemplatesOwnValuesAndBlamesTheFileThatGaveIt) {
    // The template gives 1 and 2, unlike Holder's own defaults of 0 and 1.
    Write("templates/pair.json",
          TemplateOf(R"({"name": "Pair", "components": [{"type": "Holder", "_low": 1, "_high": 2}]})"));
    // 0.5 lies below the template's _low of 1 but above the default of 0, so it is refused only if
    // the template's values are in place when Validate runs. The scene gets the blame, as it
    // supplied the 0.5.
    EXPECT_EQ(Check(SceneOf(R"({"template": "templates/pair.json", "fields": {"Holder": {"_high": 0.5}}})")),
              "scenes/case.json: object \"Pair\", field \"Holder._high\": must not be below _low");
    EXPECT_EQ(Check(SceneOf(R"({"template": "templates/pair.json", "fields": {"Holder": {"_high": 3}}})")),
              "(accepted)");
}

TEST_F(ContentErrorTest, ATemplateThatIncludesItselfIsRefusedNamingTheChain) {
    // The shortest loop, a template with itself as a child. Ping and pong below form a longer one,
    // in which pong uses ping as its base and not as a child.
    Write("templates/loop.json", TemplateOf(R"({"name": "Loop", "children": [{"template": "templates/loop.json"}]})"));
    Write("templates/ping.json", TemplateOf(R"({"name": "Ping", "children": [{"template": "templates/pong.json"}]})"));
    Write("templates/pong.json", TemplateOf(R"({"template": "templates/ping.json"})"));
    EXPECT_EQ(CheckTemplateFile("templates/loop.json"),
              "templates/loop.json: object \"Loop/(templates/loop.json)\", field \"template\": "
              "the template includes itself: templates/loop.json -> templates/loop.json");
    // The chain starts at the scene being checked, but the message names pong, whose reference
    // closes the loop. The object there has no name of its own yet, so its template's path stands
    // in brackets instead.
    EXPECT_EQ(
        Check(SceneOf(R"({"template": "templates/ping.json"})")),
        "templates/pong.json: object \"Ping/(templates/ping.json)\", field \"template\": the template includes itself: "
        "scenes/case.json -> templates/ping.json -> templates/pong.json -> templates/ping.json");
    // A template used twice side by side is no loop.
    Write("templates/twice.json", TemplateOf(R"({"name": "T", "children": [{"template": "templates/leaf.json"},
                                                                            {"template": "templates/leaf.json"}]})"));
    // Written after the file that uses it, which is fine because nothing is loaded until the check
    // below.
    Write("templates/leaf.json", TemplateOf(R"({"name": "Leaf"})"));
    EXPECT_EQ(CheckTemplateFile("templates/twice.json"), "(accepted)");
}

TEST_F(ContentErrorTest, NestsTooDeepForTheStackAreRefusedWithOneMessage) {
    // 30000 objects make about 60000 levels of JSON, far beyond the 256 allowed. The next case
    // reaches the limit with bare arrays inside a component's field.
    EXPECT_EQ(Check(SceneOf(Nest(30000, "{}"))), "scenes/case.json: the JSON nests deeper than 256 levels");
    EXPECT_EQ(Check(SceneWith(R"(, "_count": )" + std::string(100000, '[') + std::string(100000, ']'))),
              "scenes/case.json: the JSON nests deeper than 256 levels");
    // Each file stays within the JSON limit, but their chain goes deeper than objects may.
    Write("templates/deep1.json", TemplateOf(Nest(100, R"({"template": "templates/deep2.json"})")));
    // 100 objects take 200 levels of JSON, plus one for the innermost object and one for the
    // file's outer object: 202, within the limit of 256. Linked together, the three files would
    // nest some 300 objects.
    Write("templates/deep2.json", TemplateOf(Nest(100, R"({"template": "templates/deep3.json"})")));
    Write("templates/deep3.json", TemplateOf(Nest(100, "{}")));
    const std::string message = Check(SceneOf(R"({"template": "templates/deep1.json"})"));
    // 21 is the length of "templates/deep3.json:". The first two files account for about 200
    // objects, so the limit of 256 is crossed inside the third.
    EXPECT_EQ(message.substr(0, 21), "templates/deep3.json:");
    EXPECT_NE(message.find("objects nest deeper than 256 levels"), std::string::npos) << message;
    // 120 objects make 240 levels, and the innermost object, the "objects" array and the scene
    // itself bring that to 243, still within 256.
    EXPECT_EQ(Check(SceneOf(Nest(120, "{}"))), "(accepted)");
}

TEST_F(ContentErrorTest, AFileThatIsNotAPlainFileOrTooLargeIsRefusedUnread) {
    // A folder with a scene file's name: the path exists but is no plain file, and the message is
    // the one for a missing file.
    std::filesystem::create_directories(_root / "scenes/folder.json");
    // CheckScene is called directly, since Check would write and test case.json instead.
    EXPECT_EQ(CheckScene(_harness->Rt(), "folder").Message(), "scenes/folder.json: no such file");
    // 17 << 20 is 17825792 bytes, above the limit of 16777216 (16 << 20). The content is nothing
    // but spaces, so parsing it would have led to a different message.
    Write("scenes/huge.json", std::string(17u << 20, ' '));
    EXPECT_EQ(CheckScene(_harness->Rt(), "huge").Message(), "scenes/huge.json: the file is larger than 16777216 bytes");
}

TEST_F(ContentErrorTest, TheEnginesComponentsRefuseValuesPastTheirLimits) {
    // Puts the given components on an object "A" without a Holder, so FieldOfA still matches the
    // start of the messages.
    const auto with = [](const std::string& components) {
        return SceneOf(R"({"name": "A", "components": [)" + components + "]}");
    };
    // The mass must be above 0, so 0 itself is refused, unlike the inclusive limits on Holder.
    // Names such as "Hamster" and "House" are looked up in the copied project settings, where
    // "Dog" and "Garden" are not found. The camera case sets two fields and blames the far plane,
    // because 2 does not lie beyond 5. The last case puts valid values on several components at
    // once, to show that the checks don't refuse everything.
    ExpectMessages({
        {with(R"({"type": "Rigidbody", "_mass": 0})"),
         FieldOfA("Rigidbody._mass") + "0 is out of range: it must be above 0"},
        {with(R"({"type": "Rigidbody", "_drag": -1})"), FieldOfA("Rigidbody._drag") + "-1 is out of range"},
        {with(R"({"type": "SphereCollider", "_radius": -0.5})"),
         FieldOfA("SphereCollider._radius") + "-0.5 is out of range"},
        {with(R"({"type": "BoxCollider", "_size": [1, -1, 1]})"), FieldOfA("BoxCollider._size") + "-1 is out of range"},
        {with(R"({"type": "CapsuleCollider", "_direction": 3})"),
         FieldOfA("CapsuleCollider._direction") + "3 is out of range"},
        {with(R"({"type": "MeshCollider", "_mesh": "models/none.obj"})"),
         FieldOfA("MeshCollider._mesh") + "no collider mesh is called \"models/none.obj\""},
        {with(R"({"type": "NavMeshAgent", "_agentType": "Dog"})"),
         FieldOfA("NavMeshAgent._agentType") + "no agent type is called \"Dog\""},
        {with(R"({"type": "NavMeshAgent", "_speed": -3.5})"), FieldOfA("NavMeshAgent._speed") + "-3.5 is out of range"},
        {with(R"({"type": "NavMeshSurface", "_agentType": "Parrot"})"),
         FieldOfA("NavMeshSurface._agentType") + "no agent type is called \"Parrot\""},
        {with(R"({"type": "NavMeshArea", "_area": "Garden"})"),
         FieldOfA("NavMeshArea._area") + "no navigation area is called \"Garden\""},
        {with(R"({"type": "NavMeshObstacle", "_radius": -1})"),
         FieldOfA("NavMeshObstacle._radius") + "-1 is out of range"},
        {with(R"({"type": "MeshRenderer", "_mesh": "Teapot"})"),
         FieldOfA("MeshRenderer._mesh") + "no mesh is called \"Teapot\""},
        {with(R"({"type": "AudioSource", "_volume": 1.5})"), FieldOfA("AudioSource._volume") + "1.5 is out of range"},
        {with(R"({"type": "Camera", "_nearClipPlane": 5, "_farClipPlane": 2})"),
         FieldOfA("Camera._farClipPlane") + "the far clip plane must lie beyond the near one"},
        {with(R"({"type": "Rigidbody", "_mass": 2}, {"type": "CapsuleCollider", "_radius": 0.3, "_direction": 2},
                 {"type": "NavMeshAgent", "_agentType": "Hamster"}, {"type": "NavMeshArea", "_area": "House"},
                 {"type": "MeshRenderer", "_mesh": "Cylinder"}, {"type": "MeshCollider", "_mesh": "Quad"})"),
         "(accepted)"},
    });
}
