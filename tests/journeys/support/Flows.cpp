/*
 * Plays the game by screens rather than by single taps, and exposes that as pilot commands. A
 * passage looks at the active screen again and again, takes the one step that suits it (closing a
 * pop-up, playing a turn, picking a theme, tapping on) and ends on arrival, at its deadline or
 * with an error when nothing moves. Finished two-player turns gather on the side in a list that an
 * event listener fills and each completed passage empties. The commands wrap this, and two of them
 * also set the device against the server of the same launch.
 */
#include "journeys/support/Flows.h"

#include "game/App.h"
#include "game/data/Challenges.h"
#include "game/data/GameData.h"
#include "game/model/ChallengeGame.h"
#include "game/model/TwoPlayersGame.h"
#include "game/screens/Screens.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Holdings.h"
#include "pilot/Sight.h"
#include "platform/ui/Button.h"
#include "platform/ui/Navigator.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace brivio {

namespace {

/// Steps that do not move the flow on before it counts as stuck.
constexpr int MOST_IDLE_STEPS = 120;

/// The two-player turns finished since the last time they were taken.
QStringList& finishedTurns()
{
    static QStringList ids;
    // A static initialiser runs once, so the listener is added on the first call only and no turn
    // is listed twice. Turns finished before that first call are not seen.
    static const bool isListening = [] {
        App::addEventListener(AppEvent::TURN_PLAYED, [](const Ref<Turn>& turn) {
            if (std::dynamic_pointer_cast<TwoPlayersGame>(turn->getGame()))
                ids << turn->id;
        });
        return true;
    }();
    std::ignore = isListening;
    return ids;
}

bool isPlaying()
{
    return Screens::getPlayScreens().contains(pilot::activeScreenID());
}

// The deadline itself counts as past, so a passage given zero time takes no step.
bool isPastDeadline(Millis deadline)
{
    return runtime::Clock::elapsed() >= deadline;
}

/// Answers until the turn ends or the time is up.
void playTurn(GamePilot& pilot, int wrongAnswers, Millis deadline)
{
    // Counting starts afresh with each turn: with wrongAnswers 2, answers 0 and 1 are wrong and
    // every one from answer 2 on is right.
    for (int answers = 0; isPlaying() && !isPastDeadline(deadline); ++answers) {
        // The wait also ends when the turn or the time does, since no further question may come.
        // That is why both are checked again before answering.
        pilot.waitFor("a question", [&] { return !isPlaying() || isPastDeadline(deadline) || pilot.canAnswer(); });
        if (isPlaying() && !isPastDeadline(deadline))
            pilot.answer(answers >= wrongAnswers);
    }
}

/// What a player taps to go on.
std::optional<QString> nextButton(const GamePilot& pilot)
{
    // The order is the preference: request prompts come first, and the home button last, so that a
    // screen offering both forward and home is left by going forward.
    for (const char* button : {"REQUEST_NO_INTERNET_BTN", "REQUEST_TOO_LONG_WAIT_BTN", ButtonsTheme::FORWARD, "STD_OK",
                               ButtonsTheme::HOME}) {
        if (pilot.sees(button))
            return button;
    }
    return std::nullopt;
}

/// Closes what the home screen offers; gives whether there was anything.
bool closeHomePopUps(GamePilot& pilot)
{
    // Closes one pop-up at most. Callers come back for the next one, as another may appear once
    // this one is gone.
    for (const char* close : {ButtonsTheme::CLOSE_BLUE, ButtonsTheme::CLOSE_ORANGE}) {
        if (pilot.sees(close)) {
            pilot.tap(close);
            pilot.wait(1);
            return true;
        }
    }
    return false;
}

/// One step on; gives whether there was anything to do.
bool moveOn(GamePilot& pilot, const QString& shown, int wrongAnswers, Millis deadline)
{
    // Nothing is tapped during a transition. The caller counts this as an idle step and waits
    // before looking again.
    if (App::instance().isInTransition())
        return false;
    // A pop-up stands above the screen.
    if (pilot.sees("REQUEST_NO_INTERNET_BTN"))
        pilot.tap("REQUEST_NO_INTERNET_BTN");
    else if (isPlaying())
        playTurn(pilot, wrongAnswers, deadline);
    else if (shown.startsWith("Screen.AchievementCompletedScreen"))
        pilot.tap(ButtonsTheme::FORWARD);
    else if (shown.contains("ThemePicker"))
        pilot.pickFreeTheme();
    else if (const auto next = nextButton(pilot); next && shown != Screens::HOME_SCREEN)
        pilot.tap(*next);
    else if (shown == Screens::HOME_SCREEN)
        return closeHomePopUps(pilot);
    else
        return false;
    // What the tap starts may take a request before the next screen comes.
    for (int frame = 0; frame < 20 && pilot::activeScreenID() == shown; ++frame)
        pilot.wait(0.25);
    // True even when the screen is still the same after those 20 waits of 0.25 seconds, so a tap
    // without effect resets the idle count, and only the deadline ends such a repetition.
    return true;
}

/// The same, which tells what was seen when it fails.
bool moveOnTelling(GamePilot& pilot, const QString& shown, int wrongAnswers, Millis deadline)
{
    try {
        return moveOn(pilot, shown, wrongAnswers, deadline);
    } catch (const Error& error) {
        throw Error(error.what() + QString(" on ") + QJsonDocument(pilot.look()).toJson(QJsonDocument::Compact));
    }
}

QJsonArray toJson(const QStringList& texts)
{
    return QJsonArray::fromStringList(texts);
}

/// Gives whether the target came within a few seconds, and then taps it.
bool press(GamePilot& pilot, const QString& target)
{
    // Ten waits of half a second: a target that never shows costs about five seconds before the
    // answer is false.
    for (int tries = 0; tries < 10 && !pilot.sees(target); ++tries)
        pilot.wait(0.5);
    if (!pilot.sees(target))
        return false;
    pilot.tap(target);
    return true;
}

/// What the server holds is read from its database, which only the server of this launch opens: another process's,
/// on its own clock, is out of reach, and a comparison without it would pass whatever the device holds.
void requireOwnServer(const std::shared_ptr<server::Server>& server, const QString& command)
{
    if (!server)
        throw Error(command
                    + " compares with the server of this launch only, and this one plays against another process's");
}

} // namespace

std::optional<pilot::Seen> buttonBeside(const QString& text)
{
    const std::vector<pilot::Seen> seen = pilot::visibleControls();
    // The text must match exactly, and the first control that bears it sets the line.
    const auto label = std::ranges::find_if(seen, [&](const pilot::Seen& each) { return each.text() == text; });
    if (text.isEmpty() || label == seen.end())
        return {};
    std::optional<pilot::Seen> beside;
    for (const pilot::Seen& each : seen) {
        // A button is on the line when its height spans the label's middle: with the middle at
        // 100, one from 80 to 120 counts and one from 101 to 140 does not. Of several, the
        // rightmost left edge wins.
        const bool isOnTheLine =
            each.box.top() <= label->box.center().y() && label->box.center().y() <= each.box.bottom();
        if (dynamic_cast<const ui::Button*>(each.control.get()) && isOnTheLine && each.canBeTouched()
            && (!beside || each.box.left() > beside->box.left()))
            beside = each;
    }
    return beside;
}

Passage playOnTo(GamePilot& pilot, const QString& screen, Millis most, int wrongAnswers)
{
    // Called for its listener alone, which must be in place before the first turn of this passage
    // ends.
    std::ignore = finishedTurns();
    const Millis deadline = runtime::Clock::elapsed() + most;
    Passage passage;
    for (int idle = 0; !isPastDeadline(deadline);) {
        const QString shown = pilot::activeScreenID();
        // Only repeats in a row are dropped: A, A, B, A is kept as A, B, A.
        if (passage.screens.isEmpty() || passage.screens.back() != shown)
            passage.screens << shown;
        const bool isSettled = shown == screen && !App::instance().isInTransition();
        // Standing on the target is not enough while a pop-up covers it; closing one puts off
        // arrival to a later look.
        if (isSettled && !closeHomePopUps(pilot)) {
            passage.hasArrived = true;
            break;
        }
        if (moveOnTelling(pilot, shown, wrongAnswers, deadline)) {
            // Only idle steps in a row count. At half a second each, 120 of them allow about a
            // minute of standstill, and the next one throws.
            idle = 0;
        } else if (++idle > MOST_IDLE_STEPS) {
            throw Error("Stuck on the way to " + screen + ", past " + passage.screens.join(", "));
        } else {
            pilot.wait(0.5);
        }
    }
    // Taking the list empties it, so the next passage does not report these turns again. A passage
    // that throws leaves its turns for the next one.
    passage.turnIds = std::exchange(finishedTurns(), {});
    return passage;
}

void addLedgerCommands(pilot::Commands& commands, GamePilot& pilot, const std::shared_ptr<server::Server>& server)
{
    commands.addQuery("through", [&pilot](const QString& argument) {
        const QStringList words = argument.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            throw Error("through SCREEN [SECONDS [WRONG]]");
        // "through X 30 2" allows 30 seconds and gets the first two answers of each turn wrong.
        // Left out, these are 600 seconds and none.
        const Millis most = runtime::fromSeconds(words.value(1, "600").toDouble());
        const Passage passage = playOnTo(pilot, words[0], most, words.value(2, "0").toInt());
        return QJsonObject{
            {"screens", toJson(passage.screens)}, {"arrived", passage.hasArrived}, {"turns", toJson(passage.turnIds)}};
    });
    commands.addQuery("take", [&pilot](const QString& name) {
        QStringList creators{name};
        for (const Ref<ChallengeGame>& offered : Challenges::challenges()) {
            if (!offered->players.empty())
                creators << offered->players[0]->name();
        }
        // The name asked for stands first in the list, so another creator's challenge is taken
        // only when that name has no button on screen.
        const auto row =
            std::ranges::find_if(creators, [](const QString& each) { return buttonBeside(each).has_value(); });
        if (row == creators.end())
            return QJsonObject{{"taken", false}, {"seen", pilot.look()}};
        pilot.tap(buttonBeside(*row)->box.center());
        // A friend's challenge starts at once; offline, a retry prompt comes instead.
        if (!isPlaying() && !press(pilot, "STD_YES"))
            return QJsonObject{{"taken", false}, {"seen", pilot.look()}};
        return QJsonObject{{"taken", true}};
    });
    commands.addQuery("tournament", [&pilot](const QString&) {
        // The ladder's own button names the round that comes next.
        if (press(pilot, "HOME_TOURNAMENT_START_BTN") || press(pilot, ButtonsTheme::HOME_PLAY)
            || press(pilot, ButtonsTheme::GREEN_SMALL))
            return QJsonObject{{"entered", true}};
        return QJsonObject{{"entered", false}, {"seen", pilot.look()}};
    });
    commands.addQuery("press", [&pilot](const QString& target) {
        return QJsonObject{{"pressed", press(pilot, target)}};
    });
    commands.addQuery("ledger", [server](const QString&) {
        requireOwnServer(server, "ledger");
        // Has to come before the player's id is read below.
        if (!GameData::isSignedIn())
            return QJsonObject{{"signedIn", false}};
        const auto toJsonObject = [](const Holdings& held) {
            return QJsonObject{{"coins", held.coins}, {"tickets", held.tickets}, {"rating", held.rating}};
        };
        return QJsonObject{{"signedIn", true},
                           {"device", toJsonObject(heldOnDevice())},
                           {"server", toJsonObject(heldOnServer(*server, GameData::player->id))}};
    });
    // Made once, as the commands are added, and held by the query, so each call reads the same
    // record.
    const auto watch = std::make_shared<UpdateWatch>(pilot, [server] { return server; });
    commands.addQuery("agreement", [watch, server](const QString&) {
        requireOwnServer(server, "agreement");
        return QJsonObject{{"compared", watch->compared},
                           {"disagreements", toJson(watch->disagreements)},
                           {"corrections", toJson(watch->corrections)},
                           {"now", static_cast<double>(runtime::Clock::now().time_since_epoch().count())}};
    });
}

} // namespace brivio
