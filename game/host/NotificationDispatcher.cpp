/*
 * Finds a notification by name, turns its text arguments into typed values and calls the row's
 * function. Failures come back as a message in the result, not as an exception or a log line. The
 * row's parameter letters drive the count check, the parsing and the wording of the errors.
 */
#include "game/host/NotificationDispatcher.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/data/NumberText.h"

const NotificationRow* findNotification(std::span<const NotificationRow> table,
                                        std::string_view name) {
    // Exact, case-sensitive match; the first row wins if a name occurs twice. The pointer refers
    // into the caller's table and is valid as long as that is.
    for (const NotificationRow& row : table) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

const NotificationRow* findNotification(std::string_view name) {
    return findNotification(notificationTable(), name);
}

namespace {

// "(int, string)" for the parameter kinds "IS".
std::string describeParams(std::string_view params) {
    std::string out = "(";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += params[i] == 'I' ? "int" : "string";
    }
    return out + ")";
}

NotifyResult failure(std::string error) {
    return {false, std::move(error)};
}

}  // namespace

NotifyResult deliverNotification(std::string_view name,
                                 std::span<const std::optional<std::string>> args) {
    return deliverNotification(notificationTable(), name, args);
}

NotifyResult deliverNotification(std::span<const NotificationRow> table, std::string_view name,
                                 std::span<const std::optional<std::string>> args) {
    const NotificationRow* row = findNotification(table, name);
    // A copy that ends in a zero byte, as the %s formats below need.
    const std::string shownName(name);
    if (!row)
        return failure("unknown notification \"" + shownName + "\"");
    // Checked before the loop, which indexes the parameter letters by argument position.
    // SetDPError without arguments gives "notification SetDPError takes 1 argument (int), 0
    // given".
    if (args.size() != row->params.size()) {
        size_t n = row->params.size();
        return failure(eng::format("notification %s takes %zu argument%s %s, %zu given",
                                   shownName.c_str(), n, n == 1 ? "" : "s",
                                   describeParams(row->params).c_str(), args.size()));
    }
    std::vector<NotificationArgs::Value> values;
    for (size_t i = 0; i < args.size(); ++i) {
        if (row->params[i] == 'S') {
            values.emplace_back(args[i].value_or(std::string()));
            continue;
        }
        // A null argument is an error for an int, though it is accepted for a string. The message
        // then says null without quotes, to tell it from the text "null".
        std::optional<int> number = args[i] ? eng::parseWholeNumber<int>(*args[i]) : std::nullopt;
        if (!number) {
            std::string given = args[i] ? "\"" + *args[i] + "\"" : std::string("null");
            return failure(eng::format("notification %s: argument %zu must be an int, got %s",
                                       shownName.c_str(), i + 1, given.c_str()));
        }
        values.emplace_back(*number);
    }
    // Reached only when every argument has parsed, so a bad last argument leaves the game
    // untouched. Success means the function was called, not that a play scene received it.
    row->deliver(NotificationArgs(std::move(values)));
    return {true, {}};
}
