/*
 * Checks actions without duration: they take effect in their first step and are then removed from
 * the node, so the tests look at the node right after start() or after a tick of zero.
 */
#include <gtest/gtest.h>

#include "ActionTestSupport.h"

namespace eng::test {
namespace {

using InstantActionTest = ActionTest;

// The state before differs from the state after in all four cases, so an action that did nothing
// would fail.
TEST_F(InstantActionTest, VisibilityActionsSetShowAndFlip) {
    struct Case {
        const char* name;
        Ref<FiniteTimeAction> action;
        bool before, after;
    };
    Case cases[] = {
        {"show", act::show(), false, true},
        {"hide", act::hide(), true, false},
        {"toggle shown", act::toggleVisibility(), true, false},
        {"toggle hidden", act::toggleVisibility(), false, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->setVisible(c.before);
        start(n, c.action);
        EXPECT_EQ(n->isVisible(), c.after);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(InstantActionTest, CallBacksRunOnceWithTheirNode) {
    Node* n = addNode();
    int plain = 0;
    std::vector<Node*> seen;
    n->run(act::call([&] { ++plain; }));
    n->run(act::callN([&](Node* target) { seen.push_back(target); }));
    // A tick of zero is enough to run both; the second tick shows that neither runs again.
    tick(0);
    tick(1);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(seen, std::vector<Node*>{n});
}

}  // namespace
}  // namespace eng::test
