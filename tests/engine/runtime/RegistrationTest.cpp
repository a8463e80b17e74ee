/*
 * Checks that registering a service or a component type twice has no further effect. The services
 * log their construction, which happens when a harness is built, so they must be registered before
 * it.
 */
#include "engine/content/AssetDatabase.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "engine/runtime/RuntimeService.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_started;

class Weather final : public RuntimeService {
public:
    explicit Weather(Runtime&) { g_started.push_back("Weather"); }
};

class Tides final : public RuntimeService {
public:
    explicit Tides(Runtime&) { g_started.push_back("Tides"); }
};

class Counted : public Component {
public:
    int _count = 0;
    // Adds one field per call, so describing the type twice would show up as a second entry.
    static void Describe(TypeBuilder<Counted>& t) { t.Field("_count", &Counted::_count); }
};

}  // namespace

TEST(RegistrationTest, ServicesStartInTheOrderTheyWereRegisteredAndARepeatKeepsItsPlace) {
    RegisterService<Weather>();
    RegisterService<Tides>();
    RegisterService<Weather>();
    // Emptied just before the harness is built, so the list holds this start alone.
    g_started.clear();
    testing_support::Harness harness;
    EXPECT_EQ(g_started, (std::vector<std::string>{"Weather", "Tides"}));
    EXPECT_NE(harness.Rt().Service<Weather>(), nullptr);
    // The test registers no AssetDatabase itself, so this shows that its own services did not
    // displace the engine's.
    EXPECT_NE(harness.Rt().Service<AssetDatabase>(), nullptr);  // the engine's own, registered by the harness
}

TEST(RegistrationTest, ATypeRegisteredTwiceIsDescribedOnce) {
    RegisterType<Counted>("Counted");
    RegisterType<Counted>("Counted");
    const TypeInfo* info = TypeRegistry::Instance().Find("Counted");
    ASSERT_NE(info, nullptr);
    // Looking up by name and by C++ type must reach the same record, not two equal copies.
    EXPECT_EQ(info, TypeRegistry::Instance().Find(typeid(Counted)));
    EXPECT_EQ(info->fields.size(), 1u);
    EXPECT_TRUE(info->isComponent);
}
