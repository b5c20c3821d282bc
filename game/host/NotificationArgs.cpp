/*
 * Reads arguments by position, giving zero or an empty string for a bad index or the other kind
 * instead of throwing.
 */
#include "game/host/NotificationArgs.h"

int NotificationArgs::i(size_t index) const {
    if (index >= values_.size())
        return 0;
    const int* v = std::get_if<int>(&values_[index]);
    return v ? *v : 0;
}

const std::string& NotificationArgs::s(size_t index) const {
    static const std::string empty;
    if (index >= values_.size())
        return empty;
    const std::string* v = std::get_if<std::string>(&values_[index]);
    return v ? *v : empty;
}
