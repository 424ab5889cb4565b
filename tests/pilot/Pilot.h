#pragma once

#include "pilot/Sight.h"
#include "platform/runtime/Clock.h"

#include <QJsonObject>

#include <set>

namespace pilot {

/// Plays whatever is on the stage as a player would: on the manual clock, frame by frame, through real touches.
/// A target is a screen identifier, a text key, a style name or a visible text. What cannot be done throws.
class Pilot {
public:
    static constexpr double PATIENCE_SECONDS = 120;
    /// So long without a button to touch, while nothing says to wait, and the monkey calls the screen stuck.
    static constexpr double STUCK_SECONDS = 180;

    virtual ~Pilot() = default;

    void wait(double seconds);
    void nextFrame();
    void waitFor(const QString& what, const std::function<bool()>& condition);

    [[nodiscard]] bool sees(const QString& target) const;
    void until(const QString& target);
    /// Of several, the topmost.
    [[nodiscard]] std::optional<Seen> find(const QString& target) const;

    /// Waits until the target can be touched and has stopped moving, or for a second if it never stops.
    void tap(const QString& target);
    void tap(QPointF point);
    void tap(double x, double y) { tap(QPointF(x, y)); }
    /// The finger moves at an even pace, and rests before it lifts unless it is to throw the content.
    void drag(QPointF from, QPointF to, double seconds = 0.25, bool fling = false);
    void type(const QString& text);
    void key(display::Key key);

    void background();
    void foreground();

    /// The screen, and the visible texts and buttons with their boxes.
    [[nodiscard]] virtual QJsonObject look();
    void shot(const QString& file);

    /// Random inputs, waits and faults, repeatable from the seed. Taps lean towards what can be touched and has been
    /// touched least. Now and then, and at the end, it makes for a start screen as a player who wants out would.
    /// Throws, naming the step, on an error that escapes the application, on a screen without a button for too long,
    /// and on one that the player cannot leave.
    void monkey(int steps, std::uint32_t seed);
    /// Screen identifiers, and "pop-up " with the name of each pop-up over them, that the monkey has seen so far.
    [[nodiscard]] const std::set<QString>& visited() const { return visited_; }

protected:
    /// The text that a key stands for; none for what is no key.
    [[nodiscard]] virtual std::optional<QString> textOfKey(const QString& /*key*/) const { return {}; }
    /// Before time moves on by a frame.
    virtual void beforeFrame() { }
    /// What the monkey may do to the application besides using it.
    [[nodiscard]] virtual std::vector<std::function<void()>> faults();
    /// Whether the player is being asked to wait, so that a screen without a button is not stuck.
    [[nodiscard]] virtual bool isBusy() const { return false; }
    /// Whether the player stands where one who wants out makes for, such as a home screen. Without one, anywhere.
    [[nodiscard]] virtual bool isAtStart() const { return true; }
    /// Whether the monkey may touch that control; a player is not meant to touch everything that a developer shows.
    [[nodiscard]] virtual bool mayTouch(const Seen& /*seen*/) const { return true; }

private:
    [[nodiscard]] std::vector<Seen> matches(const QString& target) const;
    [[nodiscard]] std::optional<QPointF> touchPoint(const QString& target) const;
    struct Watch {
        int errorsBefore = 0;
        QString screen;
        runtime::Millis stuckSince{};
    };
    class Monkey;
    /// Throws when the application has failed, or has left the player on one screen without a way out for too long.
    void checkOnMonkey(const QString& step, Watch& watch) const;
    void noteWhereItIs();

    std::set<QString> visited_;
};

} // namespace pilot
