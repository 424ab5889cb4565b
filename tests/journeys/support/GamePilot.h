#pragma once

#include "pilot/Pilot.h"
#include "platform/amf/Value.h"
#include "platform/runtime/Http.h"

namespace brivio {

/// The pilot, with what it knows of the game: its texts, its player and its network.
class GamePilot : public pilot::Pilot {
public:
    struct Call {
        QString path;
        /// A remote call's decoded list, or the variables of any other request as a map.
        amf::Value args;
    };

    /// Stands between the game and that transport from now on.
    explicit GamePilot(std::shared_ptr<runtime::HttpTransport> transport);
    ~GamePilot() override;

    /// The requests since the last time, those that were lost included.
    [[nodiscard]] std::vector<Call> takeCalls();
    /// Either way, requests are answered again.
    void setOnline(bool isOnline);
    /// Delivers every request and loses its answer, until the line is set online or offline.
    void loseAnswers();
    /// Each request reaches the server twice and is answered once, as when a kept-alive connection closes before the
    /// answer and the platform sends the request again. Until `online` or `offline`.
    void deliverTwice();
    /// Keeps back every request whose address holds this text, until they are released.
    void holdCallsTo(const QString& path);
    /// Sends what was kept back, in order, and holds nothing more.
    void releaseHeldCalls();
    /// Answers every request whose address holds this text with that backend error, until it is given an empty one.
    void refuseCallsTo(const QString& path, int errorCode = 0);
    /// Loses every request whose address holds this text, until it is given an empty one.
    void loseCallsTo(const QString& path);
    /// Runs that check with each answer to a request whose address holds this text, as the answer comes back and
    /// before the game is given it.
    void afterAnswersTo(const QString& path, std::function<void(const runtime::HttpResponse&)> check);

    /// Lets the monkey put the server into maintenance and out of it again.
    void setMaintenanceSwitch(std::function<void(bool isOn)> turn);

    /// Waits until a question's answers can be tapped, and taps the right one or a wrong one.
    void answer(bool right);
    [[nodiscard]] bool canAnswer() const;
    /// Waits until a theme picker offers a theme that costs nothing, and taps the first such theme.
    void pickFreeTheme();

    /// With the coins, the tickets and the rating of a signed-in player.
    [[nodiscard]] QJsonObject look() override;

protected:
    [[nodiscard]] std::optional<QString> textOfKey(const QString& key) const override;
    void beforeFrame() override;
    [[nodiscard]] std::vector<std::function<void()>> faults() override;
    /// While the loading pop-up is shown, or the server is in maintenance.
    [[nodiscard]] bool isBusy() const override;
    /// On the home, welcome, tutorial home or test screen, once it has slid in.
    [[nodiscard]] bool isAtStart() const override;
    /// All but the test screen's buttons that crash the game on purpose.
    [[nodiscard]] bool mayTouch(const pilot::Seen& seen) const override;

private:
    class Line;

    std::shared_ptr<Line> line_;
};

} // namespace brivio
