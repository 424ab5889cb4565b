#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/localization/getLS.h"
#include "game/model/PlayerTournamentWeek.h"
#include "game/model/TournamentGame.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"

namespace brivio {

namespace {

struct Wallet {
    int coins = 0;
    int tickets = 0;
    int rating = 0;

    static Wallet now()
    {
        return {GameData::player->coins, GameData::getAvailableTickets(), GameData::player->eloRating};
    }
};

/// Rounds of the weekly tournament played to their results, on a ladder whose rewards the test sets.
class TournamentResults : public Journey {
protected:
    TournamentResults()
    {
        local.configure("HOUSE_CHALLENGE_DELAY_SECONDS", "[900000, 900000]");
        local.configure("HOUSE_OPEN_CHALLENGES", "0");
        local.configure("TICKETS_REGEN_MAX", "99");
        local.configure("TICKETS_REGEN_DURATIONS", "[1000000]"); // so that the tickets change only by the fees
    }

    void arriveOnTournaments()
    {
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(2);
        pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
        pilot.wait(1);
    }

    /// Plays the round that is showing, and passes its summary and whatever is spliced in after it, up to the
    /// screen given. Gives the screens seen on the way.
    QStringList playUpTo(const char* screen, const TurnPlan& plan = {})
    {
        playTurn(pilot, plan);
        QStringList seen;
        for (;;) {
            pilot.waitFor("a results screen", [&] {
                const QString id = pilot::activeScreenID();
                return id != Screens::TOURNAMENT_PLAY_SCREEN && pilot.sees(ButtonsTheme::FORWARD);
            });
            const QString id = pilot::activeScreenID();
            seen << QString(id).remove(twinSuffix);
            lookAt(seen.back());
            if (id == screen)
                return seen;
            pilot.tap(ButtonsTheme::FORWARD);
            pilot.waitFor("the next screen", [&] { return pilot::activeScreenID() != id || !pilot.sees(id); });
        }
    }

    /// Lets a summary replay to its ranking and a celebration settle, and takes a picture of each kind once.
    void lookAt(const QString& screen)
    {
        if (screen == Screens::TOURNAMENT_TURN_SUMMARY_SCREEN)
            pilot.wait(45);
        else if (screen != Screens::TOURNAMENT_RESULTS_SCREEN)
            pilot.wait(1);
        if (!looked.contains(screen)) {
            looked << screen;
            shot(QString(screen).section('.', 1));
        }
    }

    /// Enters the step that the home screen or a results button offers, and gives what the player had before.
    Wallet enter(const QString& button)
    {
        const Wallet before = Wallet::now();
        fee = Tournaments::getNextStepFee();
        pilot.tap(button);
        pilot.until(Screens::TOURNAMENT_PLAY_SCREEN);
        return before;
    }

    /// What the round has cost and paid, once its results show.
    void expectPaid(const Wallet& before, int coins, bool ratingRises)
    {
        pilot.wait(1);
        const Wallet after = Wallet::now();
        EXPECT_EQ(after.coins, before.coins + coins);
        EXPECT_EQ(after.tickets, before.tickets - fee);
        if (ratingRises)
            EXPECT_GT(after.rating, before.rating);
        else
            EXPECT_LT(after.rating, before.rating);
    }

    [[nodiscard]] static Ref<TournamentStep> playedStep()
    {
        return Tournaments::currentPlayerWeek()->tournament->tournamentStep;
    }

    static constexpr auto achievementScreen = "Screen.AchievementCompletedScreen";
    static constexpr auto twinSuffix = "_NextInstance";

    int fee = 0;
    QStringList looked;
};

TEST_F(TournamentResults, EachRewardLeadsOnAndPaysItsCoins)
{
    // Every place of the play-offs but the first may play it again.
    local.edit("tournament.txt", "NS\\+20 RF\\+5 N N", "NS+20 RF+5 RF+5 RF+5");
    launchSignedIn();
    arriveOnTournaments();
    const TurnPlan timeOut{.thinkingSeconds = 60};
    using S = Screens;

    // Quickest in the qualifiers: the play-offs open. A first faultless turn also unlocks achievements.
    Wallet before = enter(getLS("HOME_TOURNAMENT_START_BTN"));
    QStringList seen = playUpTo(S::TOURNAMENT_RESULTS_SCREEN);
    EXPECT_EQ(seen.first(), S::TOURNAMENT_TURN_SUMMARY_SCREEN);
    EXPECT_EQ(seen.mid(1, seen.size() - 2), QStringList(seen.size() - 2, achievementScreen));
    pilot.until("TOURNAMENT_WON_RESULTS_NEXT");
    expectPaid(before, 15, true);
    shot("tournament-won");

    // Timed out in the play-offs: the last place's reward, a free replay.
    before = enter("TOURNAMENT_WON_RESULTS_NEXT");
    EXPECT_TRUE(playedStep()->isSameStep(make<TournamentStep>(0, 1, 0)));
    EXPECT_EQ(playUpTo(S::TOURNAMENT_RESULTS_SCREEN, timeOut),
              QStringList({S::TOURNAMENT_TURN_SUMMARY_SCREEN, S::TOURNAMENT_RESULTS_SCREEN}));
    pilot.until("STD_OK");
    expectPaid(before, 5, false);
    shot("tournament-retry");

    // The same step again, won this time: on to the finals.
    before = enter("STD_OK");
    EXPECT_TRUE(playedStep()->isSameStep(make<TournamentStep>(0, 1, 0)));
    playUpTo(S::TOURNAMENT_RESULTS_SCREEN);
    expectPaid(before, 20, true);

    // Timed out in the quarter-final: nothing, and the finals start again.
    before = enter("TOURNAMENT_WON_RESULTS_NEXT");
    playUpTo(S::TOURNAMENT_RESULTS_SCREEN, timeOut);
    pilot.until("TOURNAMENT_LOST_RESULTS_REPLAY_BTN");
    expectPaid(before, 0, false);
    shot("tournament-lost");
    EXPECT_EQ(Tournaments::getNextStep()->round, 0);
    pilot.tap(ButtonsTheme::HOME);
    pilot.until(S::HOME_SCREEN);
}

} // namespace

} // namespace brivio
