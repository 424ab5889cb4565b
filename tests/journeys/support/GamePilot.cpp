/*
 * Sits between the game and its real transport: the nested transport records each request, then
 * passes it on, keeps it back, refuses it or drops it, depending on switches that the pilot's
 * methods set. The rest of the pilot reads the game's live controls and data to find answers and
 * free themes, to report the player's holdings and to tell whether the game is busy. The switches
 * live in one shared object, because timers and sign-in listeners can outlast the call that
 * created them.
 */
#include "journeys/support/GamePilot.h"

#include "game/App.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/playscreen/AnswerButton.h"
#include "game/controls/playscreen/QuestionDisplayer.h"
#include "game/data/GameData.h"
#include "game/data/Themes.h"
#include "game/localization/getLS.h"
#include "game/model/BackendError.h"
#include "game/screens/Screens.h"
#include "game/screens/game/PlayScreen.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"
#include "platform/runtime/NetworkTransport.h"
#include "platform/runtime/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Navigator.h"
#include "platform/vector/TextMarkup.h"

#include <QRegularExpression>
#include <QUrl>

namespace brivio {

namespace {

// Decodes by content type. An AMF body is inflated first, and taken as it is when it does not
// inflate. A form's variables come from its body, any other request's from the part of its address
// after the first question mark: "path?a=1&b=2" gives a map of a and b, with their values as text.
amf::Value argumentsOf(const runtime::HttpRequest& request)
{
    if (request.contentType == "application/x-amf")
        return amf::decode(amf::inflate(request.body).value_or(request.body));
    const bool isForm = request.contentType == "application/x-www-form-urlencoded";
    amf::Map variables;
    for (const auto& [name, value] :
         runtime::decodeVariables(isForm ? QString(request.body) : request.url.section('?', 1)))
        variables[name] = value;
    return variables;
}

/// An answer belongs to the question box beside it.
bool isRight(const AnswerButton& button)
{
    // The right answer is the question's answer1, so the button's text is compared with that of
    // the displayer in the same parent. Without a displayer among its siblings, a button counts as
    // wrong.
    return std::ranges::any_of(button.parent()->children(), [&](const ui::ObjectPtr& sibling) {
        const auto* box = dynamic_cast<const QuestionDisplayer*>(sibling.get());
        return box && box->question()->answer1 == button.answer();
    });
}

bool hasFadedIn(const display::Container& panel)
{
    // Demands full opacity of every part, so that an answer is not tapped while its panel is still
    // fading in.
    return std::ranges::all_of(panel.children(), [](const ui::ObjectPtr& part) { return part->alpha() == 1; });
}

/// Where to touch such an answer.
std::optional<QPointF> findAnswer(bool right)
{
    // Takes the first match in the order of the visible controls. Asked for a wrong answer, it
    // returns the first button that is not right.
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        const auto* button = dynamic_cast<const AnswerButton*>(seen.control.get());
        if (button && hasFadedIn(*button->parent()) && seen.canBeTouched() && isRight(*button) == right)
            return seen.box.center();
    }
    return std::nullopt;
}

/// Where to touch the name of a theme on offer that costs nothing.
std::optional<QPointF> findFreeTheme()
{
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        // A control carries no theme, so its visible text is matched with the names of the themes
        // that cost 0.
        const auto isFree = [&](const Ref<Theme>& theme) { return theme->price == 0 && theme->name == seen.text(); };
        if (seen.canBeTouched() && std::ranges::any_of(Themes::themes(), isFree))
            return seen.box.center();
    }
    return std::nullopt;
}

} // namespace

class GamePilot::Line : public runtime::HttpTransport {
public:
    // The order of the branches is the order of precedence: holding, refusing, delivering twice,
    // losing the answer, losing the request. Holding and refusing therefore work offline too, and
    // a request that matches both the held and the refused path is held. Paths match anywhere in
    // the address; the checks for an empty path matter because every text contains the empty one.
    void send(const runtime::HttpRequest& request, runtime::HttpCallback done) override
    {
        // Recorded before its fate is decided, so that takeCalls also reports requests that never
        // reach the transport.
        sent.push_back(request);
        if (!heldPath.isEmpty() && request.url.contains(heldPath))
            held.emplace_back(request, std::move(done));
        else if (!refusedPath.isEmpty() && request.url.contains(refusedPath))
            done({.status = 200, .body = amf::encode(make<BackendError>(refusalCode))});
        else if (isOnline && deliversTwice)
            transport->send(request, [this, request, done = std::move(done)](const runtime::HttpResponse&) {
                // The second request leaves only when the first has been answered. That first
                // response is dropped, so the game's callback runs once, with the second one.
                transport->send(request, done);
            });
        else if (isOnline && losesAnswers)
            transport->send(request, [done = std::move(done)](const runtime::HttpResponse&) {
                done({.error = "The answer was lost"});
            });
        else if (isOnline && (lostPath.isEmpty() || !request.url.contains(lostPath)))
            transport->send(request, watched(request, std::move(done)));
        else
            done({.error = "The network is down"});
    }

    // Wraps the callback only for a watched path. Only requests delivered the ordinary way come
    // through here, not those delivered twice, refused or robbed of their answer.
    runtime::HttpCallback watched(const runtime::HttpRequest& request, runtime::HttpCallback done) const
    {
        if (watchedPath.isEmpty() || !request.url.contains(watchedPath))
            return done;
        // Copies the check as the request is sent: replacing it later does not affect requests
        // already on their way.
        return [done = std::move(done), check = check](const runtime::HttpResponse& response) {
            check(response);
            done(response);
        };
    }

    void release()
    {
        // Cleared first, or send would hold the same requests again. Each one then meets the
        // switches as they stand at the release: if the line has gone offline meanwhile, it fails.
        heldPath.clear();
        // The list is emptied before the loop, so that a callback which leads to new held requests
        // does not change the list being walked.
        for (auto& [request, done] : std::exchange(held, {}))
            send(request, std::move(done));
    }

    std::shared_ptr<runtime::HttpTransport> transport;
    std::vector<runtime::HttpRequest> sent;
    bool isOnline = true;
    bool losesAnswers = false;
    bool deliversTwice = false;
    QString lostPath;
    QString heldPath;
    QString refusedPath;
    int refusalCode = 0;
    QString watchedPath;
    // Runs on failed responses as well, so it has to look at the response's success itself.
    std::function<void(const runtime::HttpResponse&)> check;
    std::vector<std::pair<runtime::HttpRequest, runtime::HttpCallback>> held;
    std::function<void(bool)> turnMaintenance;
    bool isInMaintenance = false;
    /// From the end of a sign-in to a sign-out. The automatic sign-in names the player before it has ended.
    bool isSignedIn = false;
};

// Installs the line as the transport of all the game's HTTP exchanges, so the pilot has to exist
// before the game makes its first request.
GamePilot::GamePilot(std::shared_ptr<runtime::HttpTransport> transport)
    : line_(std::make_shared<Line>())
{
    line_->transport = std::move(transport);
    runtime::HttpExchange::setTransport(line_);
    // The listeners stay registered after the pilot is gone. The weak pointer turns them into
    // no-ops then, instead of keeping the line alive.
    const auto noteSignIn = [line = std::weak_ptr(line_)](bool isSignedIn) {
        if (const auto held = line.lock())
            held->isSignedIn = isSignedIn;
    };
    App::addEventListener(AppEvent::LOGIN, [noteSignIn] { noteSignIn(true); });
    App::addEventListener(AppEvent::LOGOUT, [noteSignIn] { noteSignIn(false); });
}

GamePilot::~GamePilot()
{
    runtime::HttpExchange::setTransport(nullptr);
}

std::vector<GamePilot::Call> GamePilot::takeCalls()
{
    std::vector<Call> calls;
    for (const runtime::HttpRequest& request : std::exchange(line_->sent, {}))
        calls.push_back({QUrl(request.url).path(), argumentsOf(request)});
    return calls;
}

void GamePilot::holdCallsTo(const QString& path)
{
    line_->heldPath = path;
}

void GamePilot::releaseHeldCalls()
{
    line_->release();
}

// Also ends lost answers and double delivery, but leaves the held, refused and lost paths as they
// are.
void GamePilot::setOnline(bool isOnline)
{
    line_->isOnline = isOnline;
    line_->losesAnswers = false;
    line_->deliversTwice = false;
}

// Has no effect while the line is offline or while it delivers twice, since send tests those
// first.
void GamePilot::loseAnswers()
{
    line_->losesAnswers = true;
}

void GamePilot::deliverTwice()
{
    line_->deliversTwice = true;
}

void GamePilot::refuseCallsTo(const QString& path, int errorCode)
{
    line_->refusedPath = path;
    line_->refusalCode = errorCode;
}

void GamePilot::loseCallsTo(const QString& path)
{
    line_->lostPath = path;
}

// There is one watched path and one check: a second call replaces the first.
void GamePilot::afterAnswersTo(const QString& path, std::function<void(const runtime::HttpResponse&)> check)
{
    line_->watchedPath = path;
    line_->check = std::move(check);
}

void GamePilot::setMaintenanceSwitch(std::function<void(bool isOn)> turn)
{
    line_->turnMaintenance = std::move(turn);
}

void GamePilot::answer(bool right)
{
    // The condition stores the point it finds, so the tap goes where the answer was when the wait
    // ended, without a second search.
    std::optional<QPointF> point;
    waitFor("a question's answers", [&] { return (point = findAnswer(right)).has_value(); });
    tap(point.value());
}

void GamePilot::pickFreeTheme()
{
    std::optional<QPointF> point;
    waitFor("a free theme", [&] { return (point = findFreeTheme()).has_value(); });
    tap(point.value());
}

bool GamePilot::canAnswer() const
{
    return findAnswer(true).has_value();
}

QJsonObject GamePilot::look()
{
    QJsonObject seen = Pilot::look();
    // Both are needed: the game data names the player before the automatic sign-in has ended, and
    // the line's own flag changes only with the login and logout events.
    if (line_->isSignedIn && GameData::isSignedIn()) {
        seen["coins"] = GameData::player->coins;
        seen["tickets"] = GameData::getAvailableTickets();
        seen["rating"] = GameData::player->eloRating;
    }
    return seen;
}

std::optional<QString> GamePilot::textOfKey(const QString& key) const
{
    // Accepts capitals and digits around at least one underscore: "SHOP_TITLE" is looked up as a
    // key, while "Shop" and "OK" are not and yield nothing. The text's markup is stripped, to
    // match what is read on the screen.
    static const QRegularExpression form("^[A-Z][A-Z0-9]*_[A-Z0-9_.]+$");
    return form.match(key).hasMatch() ? std::optional(vec::plainText(getLSMarkup(key), {.html = true})) : std::nullopt;
}

void GamePilot::beforeFrame()
{
    // Real network answers arrive in their own time, so each frame waits for them first. Any other
    // transport is left alone.
    if (const auto* network = dynamic_cast<runtime::NetworkTransport*>(line_->transport.get()))
        network->waitUntilIdle();
}

std::vector<std::function<void()>> GamePilot::faults()
{
    auto all = Pilot::faults();
    all.emplace_back([this] {
        setOnline(false);
        // Sets the flag directly: setOnline(true) would also end a loss of answers that began
        // within those 8 seconds. The timer holds the line itself, not the pilot.
        runtime::Timer::after(std::chrono::seconds(8), runtime::forever(), [line = line_] { line->isOnline = true; });
    });
    all.emplace_back([this] {
        loseAnswers();
        runtime::Timer::after(std::chrono::seconds(8), runtime::forever(),
                              [line = line_] { line->losesAnswers = false; });
    });
    // Offered only once a switch has been set.
    if (line_->turnMaintenance) {
        all.emplace_back([line = line_] {
            // A second maintenance during the first does nothing, so a single timer is pending and
            // the server comes back 30 seconds after the first began.
            if (std::exchange(line->isInMaintenance, true))
                return;
            line->turnMaintenance(true);
            runtime::Timer::after(std::chrono::seconds(30), runtime::forever(), [line] {
                line->isInMaintenance = false;
                line->turnMaintenance(false);
            });
        });
    }
    return all;
}

bool GamePilot::isBusy() const
{
    // A turn cannot be left: whoever wants out waits for its clock.
    const auto* play = dynamic_cast<const PlayScreen*>(App::instance().activeScreen().get());
    return LoadingDialog::isShown() || line_->isInMaintenance || (play && play->isTurnRunning());
}

bool GamePilot::isAtStart() const
{
    static const QStringList starts{Screens::HOME_SCREEN, Screens::WELCOME_SCREEN, Screens::TUTORIAL_HOME_SCREEN,
                                    Screens::TEST_SCREEN};
    // The screen's ID alone is not enough, as the screen may still be in transition.
    return starts.contains(pilot::activeScreenID()) && !App::instance().isInTransition();
}

bool GamePilot::mayTouch(const pilot::Seen& seen) const
{
    // Controls other than buttons may all be touched; a button is judged by its label, whatever
    // its case.
    const auto* button = dynamic_cast<const ui::Button*>(seen.control.get());
    return !button || !button->label().contains("crash", Qt::CaseInsensitive);
}

} // namespace brivio
