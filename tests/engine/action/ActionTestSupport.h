#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/support/LogCapture.h"

namespace eng::test {

// A running scene to put nodes in; every test leaves the director clean.
class ActionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_ = Scene::create();
        Director::shared().runWithScene(scene_);
        Director::shared().tick(0);
    }
    void TearDown() override { Director::shared().purge(); }

    Node* addNode() {
        Ref<Node> n = Node::create();
        scene_->addChild(n);
        return n.get();
    }
    static void tick(float dt) { Director::shared().tick(dt); }
    // Runs an action and gives it its start frame, so the next tick advances it by its dt.
    static void start(Node* node, Ref<Action> action) {
        node->run(std::move(action));
        tick(0);
    }

    Ref<Scene> scene_;
};

// An interval that writes what is done to it ("a start", "a 0.50", "a stop") to a shared list.
class ProbeAction : public ActionInterval {
  public:
    ProbeAction(float duration, std::string name, std::vector<std::string>* events)
        : ActionInterval(duration), name_(std::move(name)), events_(events) {}
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        events_->push_back(name_ + " start");
    }
    void update(float t) override { events_->push_back(format("%s %.2f", name_.c_str(), t)); }
    void stop() override {
        events_->push_back(name_ + " stop");
        ActionInterval::stop();
    }

  private:
    std::string name_;
    std::vector<std::string>* events_;
};

inline Ref<ProbeAction> probe(float duration, std::string name, std::vector<std::string>* events) {
    return makeRef<ProbeAction>(duration, std::move(name), events);
}

// An instant call-back that records its name.
inline Ref<CallFunc> mark(std::string name, std::vector<std::string>* events) {
    return act::call([name, events] { events->push_back(name); });
}

}  // namespace eng::test
