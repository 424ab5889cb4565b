/*
 * Collects clock readings under a name while timers are enabled, and prints the time between the
 * first two.
 */
#include "game/start/AppTimer.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"

namespace brivio {

namespace {

bool timersEnabled = false;
std::map<QString, std::vector<qint64>> marks;

} // namespace

void AppTimer::init(bool enabled)
{
    timersEnabled = enabled;
    marks.clear();
}

void AppTimer::start(const QString& name)
{
    if (timersEnabled)
        marks[name].push_back(runtime::Clock::elapsed().count());
}

void AppTimer::time(const QString& name, const std::function<void()>& work)
{
    start(name);
    work();
    end(name);
}

bool AppTimer::isEnabled()
{
    return timersEnabled;
}

QString AppTimer::printTimer(const QString& name)
{
    if (!timersEnabled)
        return "disabled";
    // Checked before marks[name], which would insert an empty list for an unknown name.
    if (!marks.contains(name))
        return "No timer with this name";
    const auto& times = marks[name];
    if (times.size() == 1)
        return runtime::format("Timer is still running (start:{0})", times[0]);
    // Readings of 120 and 150 print as 30ms (start : 120 ; end : 150); later ones are ignored.
    return runtime::format("{0}ms (start : {1} ; end : {2})", times[1] - times[0], times[0], times[1]);
}

} // namespace brivio
