/*
 * Checks the reference counting behind eng::Object: creation through init, sharing and moving a
 * Ref, checked downcasts, and weak handles. Small object types report their own birth and death
 * through a counter or a flag, so the tests can see exactly when an object is destroyed.
 * Conversions that must not compile are checked with static_assert.
 */
#include "engine/base/Object.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Shared by the tests that check it for exact values, so a test that uses Counted must leave it at
// 0 again.
int g_alive = 0;

struct Counted : eng::Object {
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
    // Gives back its argument, so the caller of createWithInit decides whether the creation fails.
    bool init(bool ok) { return ok; }
};

TEST(Object, FactoryReturnsNullAndDestroysTheObjectWhenInitFails) {
    EXPECT_EQ(eng::createWithInit<Counted>(false), nullptr);
    EXPECT_EQ(g_alive, 0);
    eng::Ref<Counted> ok = eng::createWithInit<Counted>(true);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->referenceCount(), 1);
    EXPECT_EQ(g_alive, 1);
}

TEST(Object, ReferencesShareAndReleaseOnce) {
    {
        eng::Ref<Counted> a = eng::makeRef<Counted>();
        eng::Ref<eng::Object> b = a;
        EXPECT_EQ(a->referenceCount(), 2);
        // A move hands over the reference without adding one: the count stays at 2 and a is left
        // null.
        eng::Ref<Counted> c = std::move(a);
        EXPECT_EQ(c->referenceCount(), 2);
        EXPECT_EQ(a, nullptr);
        b.reset();
        EXPECT_EQ(c->referenceCount(), 1);
    }
    EXPECT_EQ(g_alive, 0);
}

struct Other : eng::Object {};

// Conversions a caller may write by accident: a downcast and a raw pointer out of a temporary.
static_assert(std::is_convertible_v<eng::Ref<Counted>, eng::Ref<eng::Object>>);
static_assert(!std::is_convertible_v<eng::Ref<eng::Object>, eng::Ref<Counted>>);
// Rules out an explicit construction as well, which leaves refCast as the way down.
static_assert(!std::is_constructible_v<eng::Ref<Counted>, eng::Ref<eng::Object>>);
static_assert(!std::is_convertible_v<eng::Ref<Counted>, Counted*>);

TEST(Object, DowncastIsCheckedAndNullForAnotherType) {
    eng::Ref<eng::Object> base = eng::makeRef<Counted>();
    eng::Ref<Counted> same = eng::refCast<Counted>(base);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->referenceCount(), 2);
    EXPECT_EQ(eng::refCast<Other>(base), nullptr);
    // An empty Ref is valid input and gives null, the same answer as for a wrong type.
    EXPECT_EQ(eng::refCast<Counted>(eng::Ref<eng::Object>()), nullptr);
}

// Reads the weak handle to itself while it is being destroyed.
struct SelfWatcher : eng::Object {
    eng::WeakRef<SelfWatcher> self;
    bool* sawNull;
    explicit SelfWatcher(bool* s) : sawNull(s) {}
    // The result goes out through a pointer because the object itself is gone by the time the test
    // looks.
    ~SelfWatcher() override { *sawNull = self.get() == nullptr; }
};

TEST(Object, WeakHandlesReadNullOnceTheObjectIsGoneAndDuringItsDestruction) {
    eng::WeakRef<Counted> weak;
    eng::WeakRef<Counted> copy;
    {
        eng::Ref<Counted> owner = eng::makeRef<Counted>();
        weak = owner;
        copy = weak;
        EXPECT_EQ(weak.get(), owner.get());
        // The temporary Ref from lock() is the second reference and ends with this statement.
        EXPECT_EQ(weak.lock()->referenceCount(), 2);
    }
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.lock(), nullptr);
    EXPECT_FALSE(copy);

    bool sawNull = false;
    {
        eng::Ref<SelfWatcher> w = eng::makeRef<SelfWatcher>(&sawNull);
        // The handle to itself must not count as a reference, or the object would never be
        // destroyed and sawNull would stay false.
        w->self = w;
    }
    EXPECT_TRUE(sawNull);
}

TEST(Object, AnObjectNoRefOwnsIsNeverRetainedForItsOwnSafety) {
    Counted onStack;
    // No Ref has ever held this object, so its count is 0 and there is nothing to share ownership
    // with.
    EXPECT_EQ(eng::retainIfOwned(&onStack), nullptr);
    eng::WeakRef<Counted> weak(&onStack);
    EXPECT_EQ(weak.get(), &onStack);
    EXPECT_EQ(weak.lock(), nullptr);  // a Ref would destroy it on release
    EXPECT_EQ(onStack.referenceCount(), 0);
}

}  // namespace
