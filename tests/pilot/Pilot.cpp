#include "pilot/Pilot.h"

#include "platform/display/Rendering.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/ui/Button.h"

#include <QJsonArray>

#include <random>

namespace pilot {

using display::Stage;
using runtime::Clock;

namespace {

constexpr int MOST_RESTLESS_FRAMES = 60;
constexpr double FINGER_REST_SECONDS = 0.15;

display::Input& input()
{
    return display::stage().input();
}

std::vector<Seen> touchableButtons()
{
    auto seen = visibleControls();
    std::erase_if(seen, [](const Seen& one) {
        return !dynamic_cast<const ui::Button*>(one.control.get()) || !one.canBeTouched();
    });
    return seen;
}

QJsonArray toJson(const QRectF& box)
{
    return {qRound(box.x()), qRound(box.y()), qRound(box.width()), qRound(box.height())};
}

} // namespace

void Pilot::wait(double seconds)
{
    const auto end = Clock::elapsed() + runtime::fromSeconds(seconds);
    do {
        beforeFrame();
        runtime::ManualClock::advance(std::clamp(end - Clock::elapsed(), {}, Stage::FRAME_INTERVAL));
    } while (Clock::elapsed() < end);
}

void Pilot::nextFrame()
{
    wait(runtime::toSeconds(Stage::FRAME_INTERVAL));
}

void Pilot::waitFor(const QString& what, const std::function<bool()>& condition)
{
    const auto end = Clock::elapsed() + runtime::fromSeconds(PATIENCE_SECONDS);
    display::stage().validate();
    while (!condition()) {
        if (Clock::elapsed() >= end)
            throw runtime::Error("Waited in vain for " + what);
        nextFrame();
    }
}

std::vector<Seen> Pilot::matches(const QString& target) const
{
    const QString text = textOfKey(target).value_or(target).simplified();
    auto seen = visibleControls();
    std::erase_if(seen, [&](const Seen& one) {
        return !one.control->styleNames().contains(target) && (text.isEmpty() || one.text().simplified() != text);
    });
    std::ranges::reverse(seen);
    return seen;
}

std::optional<Seen> Pilot::find(const QString& target) const
{
    const auto seen = matches(target);
    return seen.empty() ? std::nullopt : std::optional(seen.front());
}

bool Pilot::sees(const QString& target) const
{
    return (!target.isEmpty() && activeScreenID() == target) || find(target);
}

void Pilot::until(const QString& target)
{
    waitFor(target, [&] { return sees(target); });
}

std::optional<QPointF> Pilot::touchPoint(const QString& target) const
{
    auto seen = matches(target);
    // A title often reads the same as the button that is meant.
    std::ranges::stable_partition(seen, [](const Seen& one) { return !one.control->isTouchable(); });
    const auto touchable = std::ranges::find_if(seen, &Seen::canBeTouched);
    return touchable == seen.end() ? std::nullopt : std::optional(touchable->box.center());
}

void Pilot::tap(const QString& target)
{
    std::optional<QPointF> point;
    int restlessFrames = 0;
    waitFor(target + " to be touchable", [&] {
        const auto previous = std::exchange(point, touchPoint(target));
        return point && (point == previous || ++restlessFrames > MOST_RESTLESS_FRAMES);
    });
    tap(*point);
}

void Pilot::tap(QPointF point)
{
    input().touchBegan(point);
    nextFrame();
    input().touchEnded(point);
    nextFrame();
}

void Pilot::drag(QPointF from, QPointF to, double seconds, bool fling)
{
    const int frames = std::max(1, qRound(seconds / runtime::toSeconds(Stage::FRAME_INTERVAL)));
    input().touchBegan(from);
    for (int frame = 1; frame <= frames; ++frame) {
        nextFrame();
        input().touchMoved(from + (to - from) * frame / frames);
    }
    if (!fling)
        wait(FINGER_REST_SECONDS);
    input().touchEnded(to);
    nextFrame();
}

void Pilot::type(const QString& text)
{
    if (!input().focus())
        throw runtime::Error("Nothing has the keyboard's focus");
    for (const char32_t character : text.toStdU32String())
        input().typeText(QString::fromUcs4(&character, 1));
    nextFrame();
}

void Pilot::key(display::Key key)
{
    input().keyDown(key);
    nextFrame();
}

void Pilot::background()
{
    runtime::Lifecycle::deactivate();
    nextFrame();
}

void Pilot::foreground()
{
    runtime::Lifecycle::activate();
    nextFrame();
}

QJsonObject Pilot::look()
{
    display::stage().validate();
    QJsonArray texts;
    QJsonArray buttons;
    for (const Seen& seen : visibleControls()) {
        if (!seen.text().isEmpty())
            texts.append(QJsonObject{{"text", seen.text()}, {"box", toJson(seen.box)}});
        if (const auto* button = dynamic_cast<const ui::Button*>(seen.control.get()))
            buttons.append(QJsonObject{{"label", button->labelRenderer().plainText()},
                                       {"style", button->styleNames().join(' ')},
                                       {"box", toJson(seen.box)}});
    }
    return {{"screen", activeScreenID()}, {"texts", texts}, {"buttons", buttons}};
}

void Pilot::shot(const QString& file)
{
    if (!display::screenshot().save(file, "PNG"))
        throw runtime::Error("Cannot write " + file);
}

std::vector<std::function<void()>> Pilot::faults()
{
    return {[this] {
        background();
        wait(2);
        foreground();
    }};
}

void Pilot::monkey(int steps, std::uint32_t seed)
{
    // Not the application's own generator, whose draws would depend on the monkey's.
    std::mt19937 random(seed);
    const auto below = [&random](std::size_t count) { return random() % count; };
    const auto anywhere = [&] {
        const QSize size = display::stage().size().toSize();
        return QPointF{static_cast<double>(below(size.width())), static_cast<double>(below(size.height()))};
    };
    const auto tapButton = [&] {
        const auto seen = touchableButtons();
        tap(seen.empty() ? anywhere() : seen[below(seen.size())].box.center());
    };
    const auto dragAnywhere = [&] {
        const QPointF from = anywhere();
        drag(from, anywhere(), 0.2, true);
    };
    const QStringList words{"a", "Zoé", "<b>&", "lemon@example.org", " ", "🍋"};
    const auto allFaults = faults();

    struct Action {
        int percent;
        const char* name;
        std::function<void()> act;
    };
    const Action actions[] = {
        {45, "tap a button", tapButton},
        {15, "tap anywhere", [&] { tap(anywhere()); }},
        {10, "drag", dragAnywhere},
        {17, "wait", [&] { wait(static_cast<double>(below(2000)) / 1000); }},
        {5, "type", [&] { input().typeText(words[static_cast<qsizetype>(below(words.size()))]); }},
        {4, "key back", [&] { key(display::Key::Back); }},
        {2, "key enter", [&] { key(display::Key::Enter); }},
        {2, "fault", [&] { allFaults.at(below(allFaults.size()))(); }},
    };
    Watch watch{.errorsBefore = runtime::uncaughtErrorCount(), .stuckSince = Clock::elapsed()};
    for (int step = 0; step < steps; ++step) {
        int percent = static_cast<int>(below(100));
        const Action& action =
            *std::ranges::find_if(actions, [&percent](const Action& one) { return (percent -= one.percent) < 0; });
        const QString screen = activeScreenID();
        action.act();
        checkOnMonkey(QString("At step %1, %2 on '%3'").arg(step + 1).arg(action.name, screen), watch);
    }
}

void Pilot::checkOnMonkey(const QString& step, Watch& watch) const
{
    const QString screen = activeScreenID();
    const QString where = step + ": ";
    if (runtime::uncaughtErrorCount() > watch.errorsBefore)
        throw runtime::Error(where + "uncaught error: " + runtime::lastUncaughtError());
    if (std::exchange(watch.screen, screen) != screen || isBusy() || !touchableButtons().empty())
        watch.stuckSince = Clock::elapsed();
    else if (Clock::elapsed() - watch.stuckSince > runtime::fromSeconds(STUCK_SECONDS))
        throw runtime::Error(where + QString("no button to touch for %1 s").arg(STUCK_SECONDS));
}

} // namespace pilot
