#include "platform/runtime/Loop.h"

#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Timer.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/eventfd.h>

namespace runtime {

namespace {

int exitSignalled = -1;

/// A signal handler may do next to nothing, so it only wakes the loop.
void exitOnSignals(QObject* parent)
{
    exitSignalled = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto* notifier = new QSocketNotifier(exitSignalled, QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        Lifecycle::exit();
    });
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { eventfd_write(exitSignalled, 1); });
}

void armForNextTimer(QTimer& alarm)
{
    // Qt's timers stand still during suspend and ours do not, so a long wait is taken in steps.
    constexpr Millis longestWait{1000};
    if (const auto due = TimerQueue::nextDue())
        alarm.start(std::clamp(*due - Clock::elapsed(), Millis(0), longestWait));
}

} // namespace

void runLoop()
{
    QEventLoop loop;
    exitOnSignals(&loop);

    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm, &QTimer::timeout, [&] {
        TimerQueue::runDue();
        if (Lifecycle::hasExited())
            loop.quit();
        armForNextTimer(alarm);
    });
    TimerQueue::setListener([&alarm] { armForNextTimer(alarm); });
    armForNextTimer(alarm);

    loop.exec();
    TimerQueue::setListener({});
}

} // namespace runtime
