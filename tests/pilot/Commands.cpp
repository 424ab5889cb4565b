/*
 * Runs a text protocol that steers the pilot. A table maps each command's name to a function;
 * actions are wrapped as queries with an empty answer, so one path executes them all. The input
 * loop reads a line, executes it, writes the answer and then decides whether to go on. Errors
 * thrown by a command become part of its answer instead of ending the loop directly.
 */
#include "pilot/Commands.h"

#include "platform/runtime/Guard.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>

namespace pilot {

namespace {

// Numbers below this also fit an int, which the monkey's step count is cast to.
constexpr double LARGEST_NUMBER = 1e9;

// Gives nothing unless the argument holds exactly that many numbers: "12 34" passes for 2, while
// "12" or "12 x" does not.
std::optional<std::vector<double>> asNumbers(const QString& argument, int count)
{
    std::vector<double> numbers;
    for (const QString& word : argument.split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        numbers.push_back(word.toDouble(&isNumber));
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // rejected too.
        if (!isNumber || !(std::abs(numbers.back()) < LARGEST_NUMBER))
            return {};
    }
    return std::ssize(numbers) == count ? std::optional(numbers) : std::nullopt;
}

std::vector<double> numbers(const QString& argument, int count)
{
    if (const auto parsed = asNumbers(argument, count))
        return *parsed;
    throw runtime::Error(QString("Expected %1 number(s): %2").arg(count).arg(argument));
}

display::Key keyNamed(const QString& name)
{
    using enum display::Key;
    const std::map<QString, display::Key> keys{{"back", Back}, {"enter", Enter}, {"backspace", Backspace}};
    if (!keys.contains(name))
        throw runtime::Error("Unknown key: " + name);
    return keys.at(name);
}

} // namespace

// The table's functions keep references to the pilot and to this object, so the pilot must outlive
// it and it must stay where it was constructed.
Commands::Commands(Pilot& pilot, std::uint32_t monkeySeed)
    : monkeySeed_(monkeySeed)
{
    addAction("wait", [&pilot](const QString& seconds) { pilot.wait(numbers(seconds, 1)[0]); });
    addAction("until", [&pilot](const QString& target) { pilot.until(target); });
    addAction("tap", [&pilot](const QString& target) {
        // Two numbers are a point, as in "tap 100 200"; anything else is passed on whole as a
        // target.
        const auto point = asNumbers(target, 2);
        point ? pilot.tap((*point)[0], (*point)[1]) : pilot.tap(target);
    });
    addAction("drag", [&pilot](const QString& argument) {
        const auto ends = numbers(argument, 4);
        pilot.drag({ends[0], ends[1]}, {ends[2], ends[3]});
    });
    addAction("type", [&pilot](const QString& text) { pilot.type(text); });
    addAction("key", [&pilot](const QString& name) { pilot.key(keyNamed(name)); });
    addQuery("look", [&pilot](const QString&) { return pilot.look(); });
    addAction("shot", [&pilot](const QString& file) { pilot.shot(file); });
    addAction("background", [&pilot](const QString&) { pilot.background(); });
    addAction("foreground", [&pilot](const QString&) { pilot.foreground(); });
    // Only sets a flag, so that the loop can still write the answer before the process ends.
    addAction("kill", [this](const QString&) { killed_ = true; });
    addQuery("monkey", [this, &pilot](const QString& steps) {
        // Each run takes the next seed: starting from 1, the runs use 1, 2, 3, which differ yet
        // can be repeated.
        pilot.monkey(static_cast<int>(numbers(steps, 1)[0]), monkeySeed_++);
        QJsonArray visited;
        for (const QString& place : pilot.visited())
            visited.append(place);
        return QJsonObject{{"visited", visited}};
    });
}

void Commands::addAction(const QString& name, Action action)
{
    addQuery(name, [action = std::move(action)](const QString& argument) {
        action(argument);
        return QJsonObject();
    });
}

void Commands::addQuery(const QString& name, Query query)
{
    // A name added again replaces the earlier command, including a built-in one.
    table_.insert_or_assign(name, std::move(query));
}

QJsonObject Commands::execute(const QString& line)
{
    const int errorsBefore = runtime::uncaughtErrorCount();
    QJsonObject answer;
    try {
        const auto command = table_.find(line.section(' ', 0, 0));
        if (command == table_.end())
            throw runtime::Error("Unknown command: " + line);
        // Everything after the first space is the argument: "drag 1 2 3 4" passes "1 2 3 4".
        answer = command->second(line.section(' ', 1));
    } catch (const std::exception& error) {
        answer["error"] = error.what();
    }
    // An error thrown by the command itself takes precedence over one that escaped a callback.
    if (runtime::uncaughtErrorCount() > errorsBefore && !answer.contains("error"))
        answer["error"] = "Uncaught error: " + runtime::lastUncaughtError();
    answer["ok"] = !answer.contains("error");
    return answer;
}

int Commands::run(std::istream& input, std::ostream& output)
{
    for (std::string bytes; std::getline(input, bytes);) {
        const QString line = QString::fromStdString(bytes).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QJsonObject answer = execute(line);
        // The flush lets the other side read the answer before sending more, and std::_Exit below
        // need not flush streams itself.
        output << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
        if (killed_)
            std::_Exit(0);
        if (!answer["ok"].toBool())
            return 1;
    }
    return 0;
}

} // namespace pilot
