/*
 * Checks at compile time that a Ref converts to a base type but not to a derived or unrelated one,
 * and at run time that it reads as empty once its object is deleted, even when a new object takes
 * the freed slot.
 */
#include "engine/object/Ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using namespace engine;

namespace {

struct Animal : Object {};
struct Dog : Animal {
    int barks = 0;
};
struct Lamp : Object {};

// A Ref<T> can only be made from a T, so it resolves without a dynamic cast.
static_assert(std::is_constructible_v<Ref<Animal>, Ref<Dog>>);
static_assert(!std::is_constructible_v<Ref<Dog>, Ref<Animal>>);
static_assert(!std::is_constructible_v<Ref<Dog>, Animal*>);
static_assert(!std::is_constructible_v<Ref<Lamp>, Ref<Dog>>);

}  // namespace

TEST(Ref, ReadsTheObjectUntilItIsDeletedAndThenEmpty) {
    auto dog = std::make_unique<Dog>();
    const Ref<Dog> ref(dog.get());
    const Ref<Animal> up = ref;
    EXPECT_EQ(ref.Get(), dog.get());
    EXPECT_EQ(up.Get(), dog.get());
    ref->barks = 2;
    EXPECT_EQ(dog->barks, 2);

    dog.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(up.Get(), nullptr);
    EXPECT_FALSE(Ref<Dog>());
    EXPECT_FALSE(Ref<Dog>(nullptr));
}

TEST(Ref, AnotherKindOfObjectInTheSameSlotIsNeverReadThroughAnOldRef) {
    auto dog = std::make_unique<Dog>();
    const Ref<Dog> ref(dog.get());
    // The handle is copied while the dog still lives. After the lamp has moved in, it carries the
    // right index for an object that is gone, so FindObject must refuse it.
    const Handle old = ref.GetHandle();
    dog.reset();
    auto lamp = std::make_unique<Lamp>();
    EXPECT_EQ(lamp->GetHandle().index, old.index);  // the freed slot is the one reused
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(FindObject(old), nullptr);
    EXPECT_EQ(FindObject(lamp->GetHandle()), lamp.get());
}
