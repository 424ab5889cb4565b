/*
 * Plays heads-up games for journeys by driving the pilot. A game is opened either by the signed-in
 * player or by the opponent through its own server caller; both ways then wait until the game is
 * known locally and switch to its flow. From there a turn can be played question by question until
 * the play screens are left. Rank badges are watched separately, frame by frame.
 */
#include "journeys/support/Playing.h"

#include "game/backend/ServerDate.h"
#include "game/controls/playscreen/TurnCountDown.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/controls/rcg/RCGPopUp.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/data/Themes.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/service/HeadsUpService.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

bool isOnPlayScreen()
{
    return Screens::getPlayScreens().contains(pilot::activeScreenID());
}

std::optional<PlayPopUp::Kind> shownEndPopUp()
{
    for (const ui::ObjectPtr& popUp : ui::PopUps::all()) {
        if (const auto* end = dynamic_cast<const PlayPopUp*>(popUp.get()))
            return end->kind();
    }
    return std::nullopt;
}

bool isCountingDown()
{
    return std::ranges::any_of(ui::PopUps::all(), [](const ui::ObjectPtr& popUp) {
        return dynamic_cast<const TurnCountDown*>(popUp.get()) != nullptr;
    });
}

void lookAtCountDown(GamePilot& pilot, const TurnPlan& plan)
{
    // The wait also ends if a question is already open or the play screen is gone, so a missed
    // count-down does not block the turn.
    pilot.waitFor("the count-down", [&] { return isCountingDown() || pilot.canAnswer() || !isOnPlayScreen(); });
    if (!isCountingDown())
        return;
    pilot.wait(1); // the players, then the first figure
    plan.lookAround("count-down");
}

// The wait comes first because the lookup by opponent needs the game to be in HeadsUps already.
Ref<HeadsUpGame> startFlowAgainst(GamePilot& pilot, const QString& opponentId)
{
    pilot.waitFor("the heads-up", [&] { return HeadsUps::isPlayingWith(opponentId); });
    const auto game = HeadsUps::getWithOpponent(HeadsUps::Criterion::Id, opponentId);
    ScreenManager::switchTo<HeadsUpScreenManager>(game);
    return game;
}

} // namespace

std::optional<PlayPopUp::Kind> playTurn(GamePilot& pilot, const TurnPlan& plan)
{
    pilot.waitFor("a play screen", isOnPlayScreen);
    if (plan.lookAround)
        lookAtCountDown(pilot, plan);
    std::optional<PlayPopUp::Kind> ending;
    // Without a lookAround the end counts as seen from the start, so isEndToSee never holds and
    // the empty function is never called.
    bool isEndSeen = !plan.lookAround;
    const auto isOver = [&] {
        // Keeps the first kind found, as the pop-up may be gone by the time the play screen is
        // left. Each poll of a wait runs this, which is how the ending gets noticed.
        ending = ending ? ending : shownEndPopUp();
        return !isOnPlayScreen();
    };
    const auto isEndToSee = [&] { return ending && !isEndSeen; };
    // Until the condition holds or the turn is over, looking at its end pop-up on the way when asked to.
    const auto waitFor = [&](const QString& what, const std::function<bool()>& condition) {
        // isOver has to run before isEndToSee, since it fills in the ending that the latter reads.
        pilot.waitFor(what, [&] { return isOver() || isEndToSee() || condition(); });
        if (!isEndToSee())
            return;
        isEndSeen = true;
        pilot.wait(0.5); // it grows in
        plan.lookAround("end");
        // Looking at the end interrupted the wait, so it resumes here, now without stopping for
        // the pop-up.
        pilot.waitFor(what, [&] { return isOver() || condition(); });
    };
    for (int answers = 0;; ++answers) {
        waitFor("a question", [&] { return pilot.canAnswer(); });
        // Thinking time counts from the moment the question can be answered, not from the previous
        // answer.
        const Millis decided = runtime::Clock::elapsed() + runtime::fromSeconds(plan.thinkingSeconds);
        waitFor("an idea", [&] { return runtime::Clock::elapsed() >= decided && pilot.canAnswer(); });
        // One check serves both waits, because each of them also returns when the turn is over.
        if (isOver())
            return ending;
        if (plan.look)
            plan.look(answers, false);
        // With wrongAnswers at 2, answers 0 and 1 pass false and those from 2 on pass true.
        pilot.answer(answers >= plan.wrongAnswers);
        if (plan.look)
            plan.look(answers, true);
    }
}

Ref<Theme> freeTheme()
{
    return findFirst(Themes::themes(), [](const Ref<Theme>& theme) { return theme->price == 0; });
}

Ref<HeadsUpGame> startHeadsUpAsFirst(GamePilot& pilot, const server::test::Caller& opponent)
{
    HeadsUpService::createGame(opponent.id, freeTheme(), HeadsUps::cache, {});
    return startFlowAgainst(pilot, opponent.id);
}

Ref<HeadsUpGame> startHeadsUpAsSecond(GamePilot& pilot, const server::test::Caller& opponent,
                                      std::optional<int> seconds)
{
    const auto game =
        opponent.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {GameData::player->id, freeTheme()->id});
    if (seconds) {
        opponent.play(game, *seconds);
    } else {
        // Without a time, no questions are played: a turn with empty lists is saved directly, its
        // first time lying one minute before now.
        const Date now = ServerDate::get();
        const amf::Array none;
        opponent.succeed(
            "GameService/saveTurn",
            {game->turns.at(0)->id, amf::Array{now - std::chrono::minutes(1)}, none, none, none, now, none});
    }
    // The opponent's caller made the game on the server, so the local list is updated before the
    // flow waits for it.
    HeadsUps::update({}, {}, true);
    return startFlowAgainst(pilot, opponent.id);
}

BadgeFlight watchRankBadges(pilot::Pilot& pilot, const RCGBar& bar, const QRectF& watched,
                            const std::function<void(int frame)>& look)
{
    BadgeFlight flight;
    for (int frame = 0; frame < 60; ++frame) {
        // The frame advances first, so that look and the measurement below see the same one;
        // number 0 is the first frame after the call.
        pilot.nextFrame();
        if (look)
            look(frame);
        for (const auto& child : bar.children()) {
            if (!dynamic_cast<RCGPopUp*>(child.get()) || !child->isVisible())
                continue;
            ++flight.framesShown;
            if (child->globalBounds().intersects(watched))
                flight.framesCovering.push_back(frame);
        }
    }
    return flight;
}

} // namespace brivio
