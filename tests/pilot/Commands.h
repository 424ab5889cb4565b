#pragma once

#include "pilot/Pilot.h"

#include <iosfwd>
#include <map>

namespace pilot {

/// The pilot's line protocol: one command a line in, one JSON object a line out, with `ok` and, on failure, `error`.
class Commands {
public:
    /// Both are given what follows the command's name, and throw to fail. A query returns the fields of its answer.
    using Action = std::function<void(const QString& argument)>;
    using Query = std::function<QJsonObject(const QString& argument)>;

    /// With wait, until, tap, drag, type, key, look, shot, background, foreground, kill and monkey.
    explicit Commands(Pilot& pilot, std::uint32_t monkeySeed = 1);

    void addAction(const QString& name, Action action);
    void addQuery(const QString& name, Query query);

    /// An error that escapes one of the application's callbacks meanwhile fails the command too.
    [[nodiscard]] QJsonObject execute(const QString& line);

    /// Skips empty lines and those that begin with '#'. Stops at the end of the input, giving 0, or after the first
    /// command that fails, giving 1.
    [[nodiscard]] int run(std::istream& input, std::ostream& output);

private:
    std::map<QString, Query> table_;
    std::uint32_t monkeySeed_;
    bool killed_ = false;
};

} // namespace pilot
