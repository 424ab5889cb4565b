#include "pilot/Pilot.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Guard.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUps.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"

#include <cmath>
#include <cxxabi.h>
#include <map>
#include <numeric>
#include <random>

namespace pilot {

using runtime::Clock;

namespace {

/// So often, and at the end, the monkey makes for a start screen.
constexpr int STEPS_BETWEEN_WAYS_OUT = 400;
/// Back keys and taps that a player who wants out may need on one screen, and in all, besides what they are told to
/// wait for. A flow may go on through many screens: a trap is one that nothing changes. A way on may be taken for a
/// way out once per screen, and some lead through a whole round of play, questions and all, before the screen that
/// offers the other comes again.
constexpr int MOST_MOVES_IN_ONE_PLACE = 60;
constexpr int MOST_MOVES_OUT = 600;
constexpr double SECONDS_AFTER_MOVE_OUT = 1;
constexpr double MOST_SECONDS_OF_WAITING_OUT = 300;
/// Characters that the monkey may have typed into one input.
constexpr int LONGEST_TYPING = 60;

bool isForTouching(const Seen& seen)
{
    const display::Object& control = *seen.control;
    return dynamic_cast<const ui::Button*>(&control) || dynamic_cast<const ui::TextInput*>(&control)
        || dynamic_cast<const ui::ToggleSwitch*>(&control) || control.hasEventListener(display::TOUCH_ENDED);
}

QString classNameOf(const display::Object& object)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    return QString(status == 0 ? name.get() : typeid(object).name()).section("::", -1);
}

/// The same control whenever it shows on that screen or pop-up, wherever it has scrolled to.
QString keyOf(const Seen& seen)
{
    const auto popUps = ui::PopUps::all();
    const auto holder = std::ranges::find_if(popUps, [&](const auto& popUp) { return seen.control->isInside(*popUp); });
    const auto* button = dynamic_cast<const ui::Button*>(seen.control.get());
    return QStringList{activeScreenID(), holder == popUps.end() ? QString() : classNameOf(**holder),
                       classNameOf(*seen.control), seen.control->styleNames().join(' '),
                       button ? button->labelRenderer().plainText() : QString()}
        .join('|');
}

bool hasModalPopUp()
{
    return std::ranges::any_of(ui::PopUps::all(),
                               [](const auto& popUp) { return ui::PopUps::manager().overlayOf(popUp) != nullptr; });
}

/// The screen and its pop-ups, for a message.
QString whereItIs()
{
    QStringList names{"'" + activeScreenID() + "'"};
    for (const auto& popUp : ui::PopUps::all())
        names << classNameOf(*popUp);
    return names.join(" under ");
}

/// What the topmost pop-up, or else the screen, says.
QString whatItSays()
{
    const auto popUps = ui::PopUps::all();
    QStringList texts;
    for (const Seen& seen : visibleControls()) {
        if (!seen.text().isEmpty() && (popUps.empty() || seen.control->isInside(*popUps.back())))
            texts << '"' + seen.text().simplified() + '"';
    }
    return texts.join(", ");
}

} // namespace

/// One run of random play, from its seed.
class Pilot::Monkey {
public:
    Monkey(Pilot& pilot, std::uint32_t seed)
        : pilot_(pilot)
        , random_(seed) // not the application's own generator, whose draws would depend on the monkey's
        , faults_(pilot.faults())
    {
    }

    void play(int steps)
    {
        Watch watch{.errorsBefore = runtime::uncaughtErrorCount(), .stuckSince = Clock::elapsed()};
        for (int step = 1; step <= steps; ++step) {
            const Action& action = pick();
            const QString screen = activeScreenID();
            action.act();
            pilot_.noteWhereItIs();
            const QString where = QString("At step %1, %2 on '%3'").arg(step).arg(action.name, screen);
            pilot_.checkOnMonkey(where, watch);
            if (step % STEPS_BETWEEN_WAYS_OUT == 0 || step == steps) {
                leave(QString("At step %1, on the way out from %2").arg(step).arg(whereItIs()));
                pilot_.checkOnMonkey(where, watch);
                watch.stuckSince = Clock::elapsed();
            }
        }
    }

private:
    struct Action {
        int percent;
        const char* name;
        std::function<void()> act;
    };

    std::size_t below(std::size_t count) { return random_() % count; }

    const Action& pick()
    {
        int percent = static_cast<int>(below(100));
        return *std::ranges::find_if(actions_, [&percent](const Action& one) { return (percent -= one.percent) < 0; });
    }

    QPointF anywhere()
    {
        const QSize size = display::stage().size().toSize();
        return {static_cast<double>(below(size.width())), static_cast<double>(below(size.height()))};
    }

    [[nodiscard]] std::vector<Seen> touchable() const
    {
        auto seen = visibleControls();
        std::erase_if(
            seen, [&](const Seen& one) { return !isForTouching(one) || !one.canBeTouched() || !pilot_.mayTouch(one); });
        return seen;
    }

    /// What has been touched least is likeliest, so that the monkey goes on to what lies beyond it.
    std::optional<Seen> leastTouched(const std::vector<Seen>& seen, std::map<QString, int>& touches)
    {
        std::vector<double> weights;
        for (const Seen& one : seen)
            weights.push_back(1 / std::pow(1 + touches[keyOf(one)], 2));
        double draw = std::accumulate(weights.begin(), weights.end(), 0.0) * random_() / std::mt19937::max();
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if ((draw -= weights[i]) <= 0 || i + 1 == seen.size()) {
                ++touches[keyOf(seen[i])];
                return seen[i];
            }
        }
        return std::nullopt;
    }

    /// One of those touched fewest times.
    std::optional<Seen> untouched(std::vector<Seen> seen, std::map<QString, int>& touches)
    {
        if (seen.empty())
            return std::nullopt;
        const auto count = [&](const Seen& one) { return touches[keyOf(one)]; };
        const int fewest = count(*std::ranges::min_element(seen, {}, count));
        std::erase_if(seen, [&](const Seen& one) { return count(one) > fewest; });
        const Seen& chosen = seen.at(below(seen.size()));
        ++touches[keyOf(chosen)];
        return chosen;
    }

    void touchSomething()
    {
        const auto chosen = leastTouched(touchable(), touches_);
        chosen ? pilot_.tap(chosen->box.center()) : tapAnywhere();
    }

    /// Not on what the monkey may not touch.
    void tapAnywhere()
    {
        const QPointF point = anywhere();
        const auto forbidden = [&](const Seen& one) { return !pilot_.mayTouch(one) && one.box.contains(point); };
        if (std::ranges::none_of(visibleControls(), forbidden))
            pilot_.tap(point);
    }

    /// A throw anywhere, or a scroll from the middle of something, up or down.
    void drag()
    {
        if (below(2) == 0) {
            const QPointF from = anywhere();
            pilot_.drag(from, anywhere(), 0.2, true);
            return;
        }
        const QSizeF size = display::stage().size();
        const QPointF from(size.width() / 2, size.height() * (0.3 + static_cast<double>(below(40)) / 100));
        const double distance = size.height() * (static_cast<double>(below(60)) - 30) / 100;
        pilot_.drag(from, from + QPointF(0, distance), 0.3, below(2) == 0);
    }

    void fault() { faults_.at(below(faults_.size()))(); }

    /// Back keys and buttons, each button once before any again, until a start screen shows without a pop-up.
    void leave(const QString& where)
    {
        std::map<QString, int> touches;
        QStringList trail{activeScreenID()};
        const auto waitingEnd = Clock::elapsed() + runtime::fromSeconds(MOST_SECONDS_OF_WAITING_OUT);
        QString place = whereItIs();
        for (int moves = 0, movesHere = 0; !pilot_.isAtStart() || pilot_.isBusy() || hasModalPopUp();) {
            if (pilot_.isBusy() && Clock::elapsed() < waitingEnd) {
                pilot_.wait(SECONDS_AFTER_MOVE_OUT);
                continue;
            }
            if (std::exchange(place, whereItIs()) != place)
                movesHere = 0;
            if (++movesHere > MOST_MOVES_IN_ONE_PLACE || ++moves > MOST_MOVES_OUT)
                throw runtime::Error(
                    where
                    + QString(
                          ": still on %1 after %2 back keys and taps there, cannot get out; it reads %3; went by %4")
                          .arg(place)
                          .arg(movesHere - 1)
                          .arg(whatItSays(), trail.join(", ")));
            if (fillIn(touches))
                continue;
            const auto chosen = moves % 2 == 0 ? untouched(touchable(), touches) : std::nullopt;
            chosen ? pilot_.tap(chosen->box.center()) : pilot_.key(display::Key::Back);
            pilot_.wait(SECONDS_AFTER_MOVE_OUT);
            pilot_.noteWhereItIs();
            if (trail.back() != activeScreenID())
                trail << activeScreenID();
        }
    }

    /// Writes a name in place of what an input holds, once per input, as a screen that asks for one is left by
    /// giving it. Whether anything was left to fill in.
    bool fillIn(std::map<QString, int>& touches)
    {
        auto inputs = visibleControls();
        std::erase_if(inputs, [&](const Seen& one) {
            return !dynamic_cast<const ui::TextInput*>(one.control.get()) || !one.canBeTouched()
                || touches[keyOf(one)]++ > 0;
        });
        if (inputs.empty())
            return false;
        pilot_.tap(inputs.front().box.center());
        for (int character = 0; character < LONGEST_TYPING; ++character)
            pilot_.key(display::Key::Backspace);
        display::stage().input().typeText(QString("Zed%1").arg(below(100000)));
        pilot_.nextFrame();
        return true;
    }

    void type()
    {
        static const QStringList words{"a", "Zoé", "<b>&", "lemon@example.org", " ", "🍋", "pomelo-pips", "Ann"};
        display::stage().input().typeText(words.at(static_cast<qsizetype>(below(words.size()))));
        pilot_.nextFrame();
    }

    Pilot& pilot_;
    std::mt19937 random_;
    std::vector<std::function<void()>> faults_;
    std::map<QString, int> touches_;
    const std::vector<Action> actions_{
        {49, "touch something", [this] { touchSomething(); }},
        {8, "tap anywhere", [this] { tapAnywhere(); }},
        {9, "drag", [this] { drag(); }},
        {16, "wait", [this] { pilot_.wait(static_cast<double>(below(2000)) / 1000); }},
        {1, "wait long", [this] { pilot_.wait(5 + static_cast<double>(below(20))); }},
        {6, "type", [this] { type(); }},
        {5, "key back", [this] { pilot_.key(display::Key::Back); }},
        {2, "key enter", [this] { pilot_.key(display::Key::Enter); }},
        {1, "key backspace", [this] { pilot_.key(display::Key::Backspace); }},
        {3, "fault", [this] { fault(); }},
    };
};

void Pilot::monkey(int steps, std::uint32_t seed)
{
    Monkey(*this, seed).play(steps);
}

void Pilot::noteWhereItIs()
{
    visited_.insert(activeScreenID());
    for (const auto& popUp : ui::PopUps::all())
        visited_.insert("pop-up " + classNameOf(*popUp));
}

void Pilot::checkOnMonkey(const QString& step, Watch& watch) const
{
    const QString screen = activeScreenID();
    const QString where = step + ": ";
    if (runtime::uncaughtErrorCount() > watch.errorsBefore)
        throw runtime::Error(where + "uncaught error: " + runtime::lastUncaughtError());
    const auto isWayOn = [this](const Seen& one) { return isForTouching(one) && one.canBeTouched() && mayTouch(one); };
    if (std::exchange(watch.screen, screen) != screen || isBusy() || std::ranges::any_of(visibleControls(), isWayOn))
        watch.stuckSince = Clock::elapsed();
    else if (Clock::elapsed() - watch.stuckSince > runtime::fromSeconds(STUCK_SECONDS))
        throw runtime::Error(where + QString("no button to touch for %1 s").arg(STUCK_SECONDS));
}

} // namespace pilot
