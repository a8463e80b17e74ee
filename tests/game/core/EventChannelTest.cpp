/*
 * Tests event channels and their listeners, along with the singleton base they share a runtime
 * with. A listener joins its channel when it is enabled and leaves when disabled, and a raise
 * walks the listeners from the last registered to the first. Several tests change that list in the
 * middle of a raise to show that nobody is skipped, called twice or read past the end.
 */
#include "engine/content/AssetDatabase.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Singleton.h"
#include "game/core/events/GameEvent.h"
#include "game/core/events/ItemEvent.h"
#include "tests/support/GameRuntimeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

class Sink : public Component {
public:
    int total = 0;
    std::string note;
    void Add(int amount) { total += amount; }
    void Note(std::string text) { note = std::move(text); }
    // Registers the names under which content can call these methods; the wired scene needs both.
    static void Describe(TypeBuilder<Sink>& t) { t.Method("Add", &Sink::Add).Method("Note", &Sink::Note); }
};

class Solo : public Singleton<Solo> {};

class EventChannelTest : public testing_support::GameRuntimeTest {
protected:
    EventChannelTest() { RegisterType<Sink>("Sink"); }
    // Ends the runtime before the members below are destroyed, because listeners still unregister
    // from the channel as they go.
    ~EventChannelTest() override { ShutDown(); }

    // A listener on its own object, enabled now, that records its name when called.
    GameEventListener& AddListener(const std::string& name) {
        GameObject& object = Rt().CreateObject(name);
        // Inactive while the component is added, so the listener is not enabled until its channel
        // and response are set; the activation below registers it.
        object.SetActive(false);
        auto& listener = object.AddComponent<GameEventListener>();
        listener.Event = &_channel;
        // The name is copied into the response, which outlives the argument.
        listener.Response.AddListener([this, name] { calls.push_back(name); });
        object.SetActive(true);
        return listener;
    }

    GameEvent _channel;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(EventChannelTest, InstanceIsNullUntilTheFirstCopyWakesAndSecondCopyKeepsRunning) {
    EXPECT_EQ(Solo::Instance(), nullptr);
    auto& first = Rt().CreateObject("First").AddComponent<Solo>();
    auto& second = Rt().CreateObject("Second").AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), &first);
    // The second copy does not replace the instance, but it is not disabled or destroyed either.
    EXPECT_TRUE(second.IsActiveAndEnabled());
    EXPECT_EQ(second.Owner().GetScene(), &Rt().Scenes().PersistentScene());
}

TEST_F(EventChannelTest, LastRegisteredIsCalledFirstAndReEnablingMovesToTheEnd) {
    GameEventListener& a = AddListener("a");
    AddListener("b");
    _channel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));

    calls.clear();
    // Takes a out of the list and puts it back behind b, so it is now the first to be called.
    a.SetEnabled(false);
    a.SetEnabled(true);
    _channel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventChannelTest, ListenerDisablingItselfMidRaiseLeavesTheOthersCalledOnce) {
    AddListener("a");
    GameEventListener& b = AddListener("b");
    // Added after the response that records the name, so b is noted before it switches itself off.
    // It leaves from the middle of the list during the raise, yet a still has its turn.
    b.Response.AddListener([&b] { b.Owner().SetActive(false); });
    AddListener("c");
    _channel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(_channel.ListenerCount(), 2u);
}

TEST_F(EventChannelTest, ResponseRemovingEarlierListenersNeverReadsPastTheEnd) {
    GameEventListener& a = AddListener("a");
    GameEventListener& b = AddListener("b");
    GameEventListener& c = AddListener("c");
    // As the last registered, c is called first and empties the list from three to none, so the
    // raise has to stop although two positions were still to come.
    c.Response.AddListener([&] {
        a.SetEnabled(false);
        b.SetEnabled(false);
        c.SetEnabled(false);
    });
    _channel.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
}

TEST_F(EventChannelTest, ItemChannelRaisedWithNothingReachesEveryListener) {
    static ItemEvent channel;  // outlives the listeners, which unregister when the runtime ends
    int nulls = 0;
    for (int i = 0; i < 2; ++i) {
        GameObject& object = Rt().CreateObject("listener");
        object.SetActive(false);
        auto& listener = object.AddComponent<ItemEventListener>();
        listener.Event = &channel;
        listener.Response.AddListener([&](Item* item) { nulls += item == nullptr; });
        object.SetActive(true);
    }
    channel.Raise(nullptr);
    EXPECT_EQ(nulls, 2);
}

TEST_F(EventChannelTest, ResponsesWiredInContentCallTheirMethodsWithConstants) {
    Rt().Scenes().LoadScene("wired", LoadMode::Single);
    Frames(1);
    auto* ping = Rt().Service<AssetDatabase>()->Load<GameEvent>("defs/events/ping.json").ValueOr(nullptr);
    ASSERT_NE(ping, nullptr);
    // Reaches the sink only because the database returns the same channel object the scene's
    // listener is wired to.
    ping->Raise();
    ping->Raise();
    auto* sink = Rt().Scenes().FindObject("Sink")->GetComponent<Sink>();
    // Two raises make 10, so the constant set in the content is 5.
    EXPECT_EQ(sink->total, 10);
    EXPECT_EQ(sink->note, "pinged");
}
