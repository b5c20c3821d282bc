#include "engine/base/Object.h"

#include <gtest/gtest.h>

namespace {

int g_alive = 0;

struct Counted : eng::Object {
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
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
        eng::Ref<Counted> c = std::move(a);
        EXPECT_EQ(c->referenceCount(), 2);
        EXPECT_EQ(a, nullptr);
        b.reset();
        EXPECT_EQ(c->referenceCount(), 1);
    }
    EXPECT_EQ(g_alive, 0);
}

}  // namespace
