#pragma once

#include <span>
#include <string_view>

#include "game/host/NotificationArgs.h"

// A notification the host can deliver, for delivering it by name (the desktop script's
// "notify NAME ARGS..."). `params` lists the parameter kinds in order: 'I' an int, 'S' a string.
struct NotificationRow {
    std::string_view name;
    std::string_view params;
    void (*deliver)(const NotificationArgs& args);
};

std::span<const NotificationRow> notificationTable();
