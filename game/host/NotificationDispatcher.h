#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/host/NotificationTable.h"

// Outcome of delivering a notification by name: ok, or the reason it was not delivered.
struct NotifyResult {
    bool ok = false;
    std::string error;
};

// The row of a notification by name, or null.
const NotificationRow* findNotification(std::string_view name);
const NotificationRow* findNotification(std::span<const NotificationRow> table,
                                        std::string_view name);

// Delivers the notification `name` with its arguments given as text, as a script or a console
// would give them. Each argument is parsed by the notification's parameter kind: an int must be
// a whole decimal number within 32 bits; a string is taken as it is, and a null one (nullopt,
// like a null host string) becomes "". An unknown name, a wrong number of arguments or an
// argument that does not parse gives an error and delivers nothing.
NotifyResult deliverNotification(std::string_view name,
                                 std::span<const std::optional<std::string>> args);
// The same over another table of notifications.
NotifyResult deliverNotification(std::span<const NotificationRow> table, std::string_view name,
                                 std::span<const std::optional<std::string>> args);
