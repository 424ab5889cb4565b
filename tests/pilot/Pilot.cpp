/*
 * Plays the application through its input object and the manual clock, so waiting does not depend
 * on real time. Touches, keys and text are followed by a frame from wait(), which calls
 * beforeFrame() and then moves the clock. Names are resolved by matches(), on which find(), sees()
 * and touchPoint() build, and waitFor() asks such a question once a frame until it holds or
 * patience runs out.
 */
#include "pilot/Pilot.h"

#include "platform/display/Rendering.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/ui/Button.h"

#include <QJsonArray>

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

QJsonArray toJson(const QRectF& box)
{
    return {qRound(box.x()), qRound(box.y()), qRound(box.width()), qRound(box.height())};
}

} // namespace

// The last step is cut to what remains, so the clock is not pushed up to a frame past the end.
// Zero or negative seconds still run one pass, with a step of zero.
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
        // Asked after the condition, so one that comes true right at the deadline still counts.
        if (Clock::elapsed() >= end)
            throw runtime::Error("Waited in vain for " + what);
        nextFrame();
    }
}

std::vector<Seen> Pilot::matches(const QString& target) const
{
    const QString text = textOfKey(target).value_or(target).simplified();
    auto seen = visibleControls();
    // Text that is not a label's reads as empty, so without the isEmpty() check an empty target
    // would match every control but the labels with text.
    std::erase_if(seen, [&](const Seen& one) {
        return !one.control->styleNames().contains(target) && (text.isEmpty() || one.text().simplified() != text);
    });
    // From drawing order to topmost first, which find() and touchPoint() rely on.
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
    // Without a navigator the active identifier is empty, and an empty target must not equal it.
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
    // The partition put controls first that take no touch themselves. A label inside a button can
    // be one of them and still pass, because canBeTouched() judges it by its button.
    const auto touchable = std::ranges::find_if(seen, &Seen::canBeTouched);
    return touchable == seen.end() ? std::nullopt : std::optional(touchable->box.center());
}

void Pilot::tap(const QString& target)
{
    std::optional<QPointF> point;
    int restlessFrames = 0;
    waitFor(target + " to be touchable", [&] {
        // The point must be the same in two looks a frame apart, so a first sighting is not
        // enough. It counts as restless too, as does each later move; looks that find nothing
        // leave the count as it is.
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
    // At least one move is sent, however short the drag. Over four frames from x 0 to 100 the
    // moves go to 25, 50, 75 and 100.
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
    // Split by code point, so a character outside the basic plane arrives whole and not as two
    // surrogates.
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
        // A button's visible label is listed among the texts as well, since it is a control of its
        // own.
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
    // The function keeps a pointer to this pilot, which must outlive the returned list.
    return {[this] {
        background();
        wait(2);
        foreground();
    }};
}

} // namespace pilot
