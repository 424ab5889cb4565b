/*
 * Builds test pages for the controls of the play screen: the score bar with its replay, the joker
 * button, the pop-ups, the countdown and the stake selector. Most of them run on made-up players
 * and turns, but the joker page has to sign in to the test account first. Controls that stay on
 * the page are added to the screen, while the pop-ups and the countdown go above it and take
 * themselves down when they are done.
 */
#include "game/assets/AppBackground.h"
#include "game/backend/Config.h"
#include "game/controls/playscreen/JokerButton.h"
#include "game/controls/playscreen/PlayPopUp.h"
#include "game/controls/playscreen/TurnCountDown.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/controls/stake/StakeSelector.h"
#include "game/data/Account.h"
#include "game/data/GameData.h"
#include "game/model/Question.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "game/settings/Deployment.h"
#include "game/theme/AppTheme.h"
#include "game/utils/RandomRange.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Logger.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

const runtime::Logger logger{"TestScreen"};

/// A row of buttons that share its width.
void addButtonRow(TestScreen& screen, const std::vector<std::pair<QString, Callback>>& buttons)
{
    ui::Objects row;
    for (const auto& [label, onTriggered] : buttons)
        row.push_back(ControlFactory::getButton(label, ButtonsTheme::GREEN_EXTRASMALL, onTriggered));
    screen.addChild(ControlFactory::getHGroup(
        row, {.gap = dp(AppTheme::DEFAULT_GAP), .horizontalAlign = Align::Justify}, Clip::Off));
}

void addMoveButtons(TestScreen& screen, const Ptr<RCGBar>& bar, const Ref<Player>& player)
{
    std::vector<std::pair<QString, Callback>> buttons;
    for (const int step : {-1, 1, 2, 3}) {
        // Negative numbers bring their own sign, so a plus is put in front of the others alone: -1
        // becomes "-1" and 2 becomes "+2".
        buttons.emplace_back(step < 0 ? QString::number(step) : '+' + QString::number(step), [bar, player, step] {
            int score = bar->getPlayerScore(player);
            // A player at the top starts again from zero, so the button can be pressed over and
            // over. With a maximum of 10, pressing +2 at 10 first sets the score to 0 and then
            // moves it to 2.
            if (score == bar->max()) {
                bar->updatePlayerScore(0, 0, player);
                score = 0;
            }
            bar->updatePlayerScore(score + step, 0.8, player);
        });
    }
    addButtonRow(screen, buttons);
}

void testRCG(TestScreen& screen)
{
    const testdata::Cast cast = testdata::standardCast();
    GameData::player = cast[0];
    // The current player, cast[0], has the last place here, which is why index 3 is added to the
    // bar first and the three opponents follow.
    const RefList<Turn> turns{testdata::genTurn(cast[1]), testdata::genTurn(cast[2]), testdata::genTurn(cast[3]),
                              testdata::genTurn(cast[0])};
    const auto bar = screen.add<RCGBar>(0, 10, false, 1);
    bar->addTurn(turns[3]);
    for (int i = 0; i < 3; ++i)
        bar->addTurn(turns[i]);
    for (const int index : {0, 1, 2, 3})
        addMoveButtons(screen, bar, cast[index]);

    // The button is made without a handler because the handler needs the button itself. It
    // captures a plain pointer, as a counted one would make the button hold a reference to itself.
    const auto start = screen.addButton("Start", {});
    start->onTriggered(start.get(), [bar, button = start.get()] {
        bar->start();
        button->setEnabled(false);
    });
    // Start disables the button while a replay runs, and these two listeners are what enables it
    // again. When the opponents' replay ends, the bar is also stopped.
    bar->addEventListener(RCGBar::REPLAY_COMPLETE, start.get(), [button = start.get()] { button->setEnabled(true); });
    bar->addEventListener(RCGBar::OPPONENT_REPLAY_COMPLETE, start.get(), [bar, button = start.get()] {
        bar->stop();
        button->setEnabled(true);
    });
    // The labels count from one and the indexes from zero, so "1st" is pop-up 0 and "4th" is
    // pop-up 3.
    addButtonRow(screen,
                 {{"1st", [bar] { bar->testPopup(0); }},
                  {"2nd", [bar] { bar->testPopup(1); }},
                  {"3rd", [bar] { bar->testPopup(2); }},
                  {"4th", [bar] { bar->testPopup(3); }}});
    screen.addButton("Show stars", [bar] { bar->endReachedStarEffect(); });
    screen.addButton("GC", amf::sweep);
}

void testJokerBtn(TestScreen& screen)
{
    // Runs once the sign-in has succeeded, so until then the page has no joker button. The
    // question gets its difficulty before it is passed on, so the button sees it complete.
    const auto signedIn = screen.bind([&screen] {
        const auto joker = screen.add<JokerButton>(display::Animator::global());
        joker->validate();
        const auto question = make<Question>();
        question->difficulty = 1;
        joker->questionDisplayed(question, 0);
    });
    const Deployment& settings = Deployment::current();
    // A build without a test login logs that and stops here, and the page stays empty.
    if (settings.testLogin.isEmpty())
        return logger.info("This build has no test account.");
    logger.info("Signing in as the test account {0} ...", settings.testLogin);
    Account::login(settings.testLogin, settings.testPassword, signedIn, {});
}

void testPlayScreenPopUp(TestScreen& screen)
{
    screen.addButton(
        "Test",
        [] {
            // A random number is cast to a kind, which relies on the kinds from FIRST to TIME_OUT
            // having consecutive values. A new kind has to lie between those two to be drawn.
            const auto popUp = ui::PopUps::add(
                make<PlayPopUp>(static_cast<PlayPopUp::Kind>(randRange(PlayPopUp::FIRST, PlayPopUp::TIME_OUT))));
            // The timer is tied to the pop-up, and the callback holds a reference to it, so there
            // is still a pop-up to dismiss when it fires.
            display::after(2.2, popUp.get(), [popUp] { ui::PopUps::dismiss(popUp); });
        },
        ButtonsTheme::GREEN_SMALL);
}

void displayCountDown()
{
    const testdata::Cast cast = testdata::standardCast(testdata::Names::On);
    GameData::player = cast[0];
    const auto countDown =
        ui::PopUps::add(make<TurnCountDown>(testdata::genChallenge({cast[0], cast[1]})),
                        {.modal = true, .centered = true, .overlayFactory = AppBackground::overlayFactory});
    // The countdown is on view for a while before it starts to run. The listener for its end is
    // added straight away, well before that, so the end cannot be missed.
    display::after(10, countDown.get(), [countDown] { countDown->startCountDown(); });
    countDown->addEventListener(display::COMPLETE, countDown.get(), [countDown] { ui::PopUps::dismiss(countDown); });
}

void testTurnCountDown(TestScreen& screen)
{
    screen.addButton("Test", displayCountDown, ButtonsTheme::GREEN_SMALL);
}

void testStake(TestScreen& screen)
{
    // The screen keeps the selector in a member as well as among its children. The stakes and
    // their steps are read from the configuration when the page opens.
    screen.stake = screen.add<StakeSelector>(display::Animator::global(), Config::getInts(ChallengeGame::STAKES),
                                             Config::getInts(ChallengeGame::STAKES_STEPS), 100);
}

} // namespace

TestRoutines playRoutines()
{
    return {{"testRCG", testRCG},
            {"testJokerBtn", testJokerBtn},
            {"testPlayScreenPopUp", testPlayScreenPopUp},
            {"testTurnCountDown", testTurnCountDown},
            {"testStake", testStake}};
}

} // namespace brivio
