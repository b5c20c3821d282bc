/*
 * Supplies delegates that write down the calls they receive, so that tests can compare them as
 * text. Probes given the same CallLog produce one overall sequence; they hold it by reference and
 * also write to it when destroyed, so the log must outlive them. A test steers a probe through its
 * callbacks: onCall runs before the line is written, and claim supplies the answer to touchBegan.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/input/TouchDelegate.h"

namespace eng::test {

// Ordered record of every delegate call, as "name phase ids".
struct CallLog {
    std::vector<std::string> lines;
    void add(const std::string& line) { lines.push_back(line); }
    // Hands over the lines and leaves the log empty, so the next check sees only what happened
    // since this one.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

inline std::string touchIds(const TouchSet& touches) {
    std::string out;
    for (const Touch* t : touches) {
        // Separates ids without a leading comma: touches 1 and 2 give "1,2", an empty set gives an
        // empty string.
        if (!out.empty())
            out += ',';
        out += std::to_string(t->id());
    }
    return out;
}

// Runs an optional side effect first, then logs the call: a log written after a side effect
// that freed the probe is a use after free the sanitizer reports.
class TargetedProbe : public Object, public TargetedTouchDelegate {
  public:
    TargetedProbe(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}
    ~TargetedProbe() override { log_.add(name_ + " destroyed"); }

    Object* touchOwner() override { return this; }
    bool touchBegan(Touch* t) override {
        run();
        log_.add(name_ + " began " + std::to_string(t->id()));
        // A probe without a claim function declines the touch. The line is already logged by then,
        // so a declined began is on record too.
        return claim ? claim(t) : false;
    }
    void touchMoved(Touch* t) override { note("moved", t); }
    void touchEnded(Touch* t) override { note("ended", t); }
    void touchCancelled(Touch* t) override { note("cancelled", t); }

    std::function<bool(Touch*)> claim;
    std::function<void()> onCall;

  private:
    void run() {
        if (onCall)
            onCall();
    }
    void note(const char* phase, Touch* t) {
        run();
        log_.add(name_ + " " + phase + " " + std::to_string(t->id()));
    }
    std::string name_;
    CallLog& log_;
};

class StandardProbe : public Object, public StandardTouchDelegate {
  public:
    StandardProbe(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}
    ~StandardProbe() override { log_.add(name_ + " destroyed"); }

    Object* touchOwner() override { return this; }
    void touchesBegan(const TouchSet& s) override { note("began", s); }
    void touchesMoved(const TouchSet& s) override { note("moved", s); }
    void touchesEnded(const TouchSet& s) override { note("ended", s); }
    void touchesCancelled(const TouchSet& s) override { note("cancelled", s); }

    std::function<void()> onCall;

  private:
    // One call covers the whole set, so two touches make a single line such as "layer began 1,2",
    // where a targeted probe would write two.
    void note(const char* phase, const TouchSet& s) {
        if (onCall)
            onCall();
        log_.add(name_ + " " + phase + " " + touchIds(s));
    }
    std::string name_;
    CallLog& log_;
};

inline bool claimAll(Touch*) {
    return true;
}

}  // namespace eng::test
