/*
 * Runs the stored function on each update(), whatever the progress, and skips it when there is no
 * target or the function is empty.
 */
#include "engine/action/CallFunc.h"

namespace eng {

void CallFunc::update(float) {
    if (target_ && fn_)
        fn_();
}

void CallFuncN::update(float) {
    if (target_ && fn_)
        fn_(target_);
}

namespace act {
Ref<CallFunc> call(std::function<void()> fn) {
    return makeRef<CallFunc>(std::move(fn));
}
Ref<CallFuncN> callN(std::function<void(Node*)> fn) {
    return makeRef<CallFuncN>(std::move(fn));
}
}  // namespace act

}  // namespace eng
