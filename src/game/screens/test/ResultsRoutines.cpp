/*
 * Builds test pages for what a player sees after a game: the header that compares two players, the
 * score and coin counters, and the alerts that close a game. The players, scores and messages are
 * made up. The header page keeps the current header in a slot shared by its buttons, while the
 * coin buttons and alert buttons make a new object on each press.
 */
#include "game/assets/Sounds.h"
#include "game/controls/home/HeadsUpResultsPopUp.h"
#include "game/controls/results/CoinsAssetIncrementer.h"
#include "game/controls/results/HeadsUpScoreIncrementer.h"
#include "game/controls/versus/TwoPlayersVersus.h"
#include "game/data/GameData.h"
#include "game/model/ChatMessage.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "game/theme/ControlThemes.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Random.h"
#include "platform/ui/PopUps.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

/// The three headers that "Reset" draws from: a win of each side, and a challenge that nobody has taken yet.
Ptr<TwoPlayersVersus> drawVersus(const testdata::Cast& cast, const std::array<Ref<ChatMessage>, 2>& messages)
{
    const Ref<Player>& player = cast[0];
    const Ref<Player>& opponent = cast[1];
    // One draw picks among three equal bands: 0.2 gives the opponent's win, 0.5 the player's and
    // 0.9 the open challenge. In both wins the named winner is the side with the lower time, 12.9
    // against 31.6 or 60.
    const double draw = runtime::Random::real();
    if (draw < 1.0 / 3)
        return make<TwoPlayersVersus>(VersusSide{opponent, messages[1], 12.9}, VersusSide{player, messages[0], 31.6},
                                      opponent);
    if (draw < 2.0 / 3)
        return make<TwoPlayersVersus>(VersusSide{opponent, messages[1], 60}, VersusSide{player, messages[0], 12.9},
                                      player);
    // No one has answered yet, so the second side is empty, there are no messages and no winner is
    // passed.
    return make<TwoPlayersVersus>(VersusSide{opponent, {}, 12.9}, VersusSide{});
}

void testSummaryVersus(TestScreen& screen)
{
    const auto cast = testdata::standardCast(testdata::Names::On);
    GameData::player = cast[0];
    const std::array messages{
        make<ChatMessage>(cast[0], cast[1], "Beat that if you can!", runtime::Clock::now()),
        make<ChatMessage>(cast[1], cast[0], "Rematch tonight?", runtime::Clock::now()),
    };
    // The slot itself is shared, so that "Win" acts on the header that the latest reset put there
    // and not on the one that existed when the button was made.
    const auto shown = std::make_shared<Ptr<TwoPlayersVersus>>();
    const auto reset = [&screen, cast, messages, shown] {
        // The old header is disposed of before the new one goes in; on the first call there is
        // none. Position 0 keeps the header above the buttons, which are already on the page by
        // then.
        if (*shown)
            (*shown)->dispose();
        *shown = screen.addChildAt(drawVersus(cast, messages), 0);
        (*shown)->setWidth(display::stage().width() - 2 * 15_dp);
        for (const Ref<Player>& player : cast)
            (*shown)->displayTime(player);
    };
    screen.addButton("Reset", reset);
    screen.addButton("Win", [shown] {
        if (*shown)
            (*shown)->win();
    });
    // Called once by hand so that the page opens with a header.
    reset();
}

void testScoreIncrementer(TestScreen& screen)
{
    const double width = display::stage().width() - 2 * 15_dp;
    const auto score = make<HeadsUpScoreIncrementer>(display::Animator::global(), 37, 37, 45, 1428, width);
    // Taken out of the layout because it is placed by hand on the next line. Its width is the
    // stage less 15 dp on either side, which matches its left position.
    score->setIncludeInLayout(false);
    score->setPosition(15_dp, 100);
    screen.addChild(score);
    // The delay leaves the starting score on view for a moment before it begins to count.
    screen.after(2, [score = score.get()] { score->increment([] {}); });
}

void testCoinsIncrementer(TestScreen& screen)
{
    constexpr int ROWS = 4;
    constexpr int COLUMNS = 5;
    for (int row = 0; row < ROWS; ++row) {
        const auto line = ControlFactory::getHGroup({}, {.horizontalAlign = Align::Justify}, Clip::Off);
        for (int column = 0; column < COLUMNS; ++column) {
            // Numbers the buttons from 1 to 20, row by row: row 2, column 3 gives 5 * 2 + 3 + 1 =
            // 14.
            const int gain = COLUMNS * row + column + 1;
            line->addChild(ControlFactory::getButton("C+" + QString::number(gain), {}, [gain] {
                // The counter goes straight on the stage, outside the page's layout, so it is
                // placed by hand: centred, with its lower edge 100 above the bottom. "C+14" counts
                // from 100 to 114.
                const auto countUp = display::stage().add<CoinsAssetIncrementer>(100, 100 + gain, CoinsIncrementSnd);
                const QSizeF stage = display::stage().size();
                countUp->setPosition((stage.width() - countUp->width()) / 2, stage.height() - 100 - countUp->height());
                // The counter removes itself when it has finished. The plain pointer keeps its own
                // callback from holding a reference to it.
                countUp->start([countUp = countUp.get()] { countUp->dispose(); });
            }));
        }
        screen.addChild(line);
    }
}

void testHeadsUpAlerts(TestScreen& screen)
{
    const auto opponent = testdata::madeUpPlayer("FakeOpponent", "Fake.Opponent");
    const vec::Markup name = vec::Markup::escape(opponent->name());
    // The content is copied into the button's handler, so one alert can be opened repeatedly, with
    // a new pop-up each time.
    const auto addAlert = [&screen](const QString& label, const HeadsUpResultsPopUp::Content& content) {
        screen.addButton(label, [content] { ui::PopUps::add(make<HeadsUpResultsPopUp>(content)); });
    };
    addAlert("Opponent expired",
             {.message = name + " n'a pas joué dans les 48h imparties !"_markup,
              .title = "Gagné",
              .headerStyle = HeadersTheme::ALERT_ORANGE,
              .eloRatingDiff = 8,
              .coinsDiff = 15});
    addAlert("Opponent gave up",
             {.message = name + " a abandonné !"_markup,
              .title = "Gagné",
              .headerStyle = HeadersTheme::ALERT_ORANGE,
              .eloRatingDiff = 8,
              .coinsDiff = 15});
    // The one alert here with a loss: the rating change is negative, and the coins are left at
    // their default.
    addAlert("Expired",
             {.message = "Tu n'as pas joué contre "_markup + name + " dans les 48h imparties !"_markup,
              .title = "Expiré",
              .headerStyle = HeadersTheme::ALERT_BLUE,
              .eloRatingDiff = -14});
}

} // namespace

TestRoutines resultsRoutines()
{
    return {
        {"testSummaryVersus", testSummaryVersus},
        {"testScoreIncrementer", testScoreIncrementer},
        {"testCoinsIncrementer", testCoinsIncrementer},
        {"testHeadsUpAlerts", testHeadsUpAlerts},
    };
}

} // namespace brivio
