/*
 * Fills the test screen with buttons that show tournament and achievement animations on made-up
 * players. The full-stage ones are built to the stage size at the time of the press, go up as
 * pop-ups and are removed after a timed wait, while the versus group and the star effect go on the
 * test screen itself. Three of the routines overwrite the shared GameData::player, which stays
 * changed afterwards. The table at the end pairs the routines with the names that TestScreen looks
 * up.
 */
#include "game/assets/AppBackground.h"
#include "game/controls/achievement/AchievementCompletedMC.h"
#include "game/controls/results/FriendJostledMC.h"
#include "game/controls/results/LostResultsMC.h"
#include "game/controls/results/MedalResultsMC.h"
#include "game/controls/results/RetryResultsMC.h"
#include "game/controls/results/WonResultsMC.h"
#include "game/controls/versus/TournamentVersusGroup.h"
#include "game/data/Achievements.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GameData.h"
#include "game/effect/StarPopEffect.h"
#include "game/model/FriendData.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "game/screens/tournament/TournamentTurnSummary.h"
#include "game/utils/RandomRange.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUps.h"

#include <numbers>

namespace brivio {

namespace {

using std::numbers::pi;

constexpr double PLAY_DELAY = 0.5;
// Counted from the end of the animation, not from its start. For a clip that takes 2, play begins
// at 0.5 and ends at 2.5, and the pop-up goes at 5.5.
constexpr double RESULTS_SHOWN_AFTERWARDS = 3;
constexpr double ACHIEVEMENT_SHOWN_AFTERWARDS = 2;
constexpr double SUMMARY_SHOWN = 8;

QSizeF stageSize()
{
    return display::stage().size();
}

/// Shows a full-stage animation, plays it a little later, and takes it away some time after it has ended.
template<class Clip, class Play>
void showClip(Ptr<Clip> clip, Play play, double shownAfterwards)
{
    ui::PopUps::add(clip, {.modal = false, .centered = false});
    // The timers are set on the clip itself, so they capture a plain pointer: an owning one would
    // let the clip keep itself alive. The nesting gives the order of play, wait and removal, and
    // shared() turns the plain pointer back into an owning one for PopUps::remove().
    clip->after(PLAY_DELAY, [clip = clip.get(), play, shownAfterwards] {
        play(*clip, [clip, shownAfterwards] {
            clip->after(shownAfterwards, [clip] { ui::PopUps::remove(clip->template shared<Clip>(), true); });
        });
    });
}

template<class Clip, class... Args>
void showResultsClip(Args... args)
{
    const QSizeF stage = stageSize();
    showClip(
        make<Clip>(stage.width(), stage.height(), args...),
        [](Clip& clip, std::function<void()> onComplete) { clip.play(std::move(onComplete)); },
        RESULTS_SHOWN_AFTERWARDS);
}

// The friends ranking takes FriendData, so a test player is copied into one, with a rating that
// the caller picks. Only these four fields are filled in.
Ref<FriendData> friendDataOf(const Ref<Player>& player, int eloRating)
{
    auto data = make<FriendData>();
    data->playerId = player->id;
    data->uniqueUsername = player->uniqueUsername;
    data->fbId = player->fbID;
    data->eloRating = eloRating;
    return data;
}

void testTournamentCountDown(TestScreen& screen)
{
    const auto cast = testdata::standardCast(testdata::Names::On);
    GameData::player = cast[0];
    // Held through a shared pointer so that the callback can remember, from one press to the next,
    // which group it added last. The old group is disposed of before the next is built, so they do
    // not pile up.
    auto shown = std::make_shared<ui::ObjectPtr>();
    screen.addButton(
        "Generate",
        [&screen, cast, shown] {
            if (*shown)
                (*shown)->dispose();
            const auto versus = screen.add<TournamentVersusGroup>(testdata::genTournamentHeader(cast));
            versus->setWidth(stageSize().width());
            *shown = versus;
        },
        ButtonsTheme::GREEN);
}

void testTournamentRanking(TestScreen& screen)
{
    const auto cast = testdata::standardCast(testdata::Names::On);
    screen.addButton(
        "Generate",
        [cast] {
            const auto round = testdata::genFourPlayersRound(cast);
            // Drawn anew at each press and set before the summary is built, so that the rounds are
            // seen as different players of the cast.
            GameData::player = cast.at(randRange(0, 3));
            const auto summary = make<TournamentTurnSummary>(round);
            summary->setSize(stageSize());
            ui::PopUps::add(summary, {.overlayFactory = AppBackground::overlayFactory});
            // Only to be watched: a clear cover over what it has made keeps its buttons from moving on the test
            // screen's flow, which has nowhere to go.
            summary->addChild(make<display::Quad>(stageSize().width(), stageSize().height(), display::WHITE, 0));
            summary->after(SUMMARY_SHOWN, [summary = summary.get()] { ui::PopUps::remove(summary->shared(), true); });
        },
        ButtonsTheme::GREEN);
}

void testResultsScreens(TestScreen& screen)
{
    screen.addButton(
        "Retry", [] { showResultsClip<RetryResultsMC>(); }, ButtonsTheme::GREEN);
    screen.addButton(
        "Medal", [] { showResultsClip<MedalResultsMC>(randRange(0, 2), 1); }, ButtonsTheme::GREEN);

    const auto cast = testdata::standardCast(testdata::Names::On);
    const Ref<Player>& player = cast[0];
    const Ref<Player>& opponent = cast[1];
    GameData::player = player;
    // The player's 1234 stands above the friend's 1000, in keeping with the ranks 2 and 3 that the
    // animation below is given.
    FriendsRanking::setFriendsProfiles({friendDataOf(player, 1234), friendDataOf(opponent, 1000)});
    // The callback captures copies: player and opponent are references into cast, which ends with
    // this function, while the button is pressed later.
    screen.addButton(
        "Friend Jostled",
        [player, opponent] {
            const QSizeF stage = stageSize();
            showClip(
                make<FriendJostledMC>(stage.width(), stage.height(), player, opponent, false, 2, 3),
                [](FriendJostledMC& clip, std::function<void()> onComplete) { clip.jostle(std::move(onComplete)); },
                RESULTS_SHOWN_AFTERWARDS);
        },
        ButtonsTheme::GREEN);
}

void testAchievementCompleted(TestScreen& screen)
{
    screen.addButton(
        "Achievement complete",
        [] {
            const RefList<Achievement> all = Achievements::achievements();
            if (all.empty())
                return; // no definitions cached: nothing to draw from
            const QSizeF stage = stageSize();
            // The last index is size() - 1, so with 5 definitions the draw runs from 0 to 4. An
            // empty list has no valid index, which is why it has already returned.
            showClip(
                make<AchievementCompletedMC>(stage.width(), stage.height(), *all.at(randRange(0, all.size() - 1))),
                [](AchievementCompletedMC& clip, std::function<void()> onComplete) {
                    clip.play(std::move(onComplete));
                },
                ACHIEVEMENT_SHOWN_AFTERWARDS);
        },
        ButtonsTheme::GREEN);
}

void testEffect(TestScreen& screen)
{
    screen.addButton(
        "Test effect",
        [&screen] {
            StarPopEffect::add(screen, {200, 200, 100, 5},
                               {.density = 0.1,
                                .duration = 0.8,
                                .angle = {0, -pi},
                                .distance = {20_dp, 60_dp},
                                .startScale = {0, 0.3},
                                .endScale = {0.3, 1.1},
                                .endRotation = {0, 2 * pi}});
        },
        ButtonsTheme::GREEN);
}

} // namespace

TestRoutines tournamentResultsRoutines()
{
    return {
        {"testTournamentCountDown", testTournamentCountDown},
        {"testTournamentRanking", testTournamentRanking},
        {"testResultsScreens", testResultsScreens},
        {"testAchievementCompleted", testAchievementCompleted},
        {"testEffect", testEffect},
    };
}

} // namespace brivio
