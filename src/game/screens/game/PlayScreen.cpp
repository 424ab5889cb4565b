/*
 * Runs one timed turn: a countdown covers the screen, then questions alternate between two panels
 * until the turn is finished or its time is up. play_ keeps the turn and judges the answers, while
 * this class moves the panels, race bar, chrono and joker around it. The game must be set before
 * initialize(); after that, startCountDown() or resumeGame() leads to startGame(). Each accepted
 * answer schedules the next question or the exit on clock_, whereas the time limit is watched
 * frame by frame through turnEnd_.
 */
#include "game/screens/game/PlayScreen.h"

#include "game/Design.h"
#include "game/assets/AppBackground.h"
#include "game/assets/Assets.h"
#include "game/backend/Config.h"
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/controls/player/CoinsAssetDisplayer.h"
#include "game/controls/playscreen/JokerButton.h"
#include "game/controls/playscreen/PlayLayout.h"
#include "game/controls/playscreen/TurnChrono.h"
#include "game/controls/playscreen/TurnCountDown.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/theme/TweenPopUpManager.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

constexpr double PADDING = GameDisplay::PADDING;

} // namespace

PlayScreen::PlayScreen(QString title)
    : HeadedScreen(std::move(title))
    , timings_(QuestionTimings::fromConfig())
    , delayAfterAnswer_(Config::getNumber(Turn::DELAY_AFTER_ANSWER))
    , currentTurnTime_(Config::getInt(Turn::MAX_TURN_TIME))
    , raceBar_(make<RCGBar>(0, Config::getInt(Turn::SCORE_TO_REACH), true))
{
    refusesBack = true;
    // After the clocks, so that an opponent who arrived in time wins before the time-out is noticed.
    display::stage().addEventListener(display::Stage::ENTER_FRAME, this, &PlayScreen::onEnterFrame);
    App::addEventListener(AppEvent::LOGOUT, this, &PlayScreen::abandon);
}

void PlayScreen::initialize()
{
    HeadedScreen::initialize();
    // play_ is built on the game and the player's turn in it, so a derived screen has to provide
    // the game before this point.
    if (!game)
        throw AppError("No current game !");
    HomeScreenPopUp::gamePlayedBefore = true;
    play_.emplace(game, game->getTurn(GameData::player));
    displayCountDown();
    for (const Ref<Turn>& turn : game->turns)
        raceBar_->addTurn(turn);
    initGameScreen();
}

void PlayScreen::onDispose()
{
    // The pop-ups are shown through ui::PopUps and not as children of the screen, so they are
    // dismissed by hand.
    removeCountDown();
    if (endPopUp_)
        ui::PopUps::dismiss(endPopUp_);
    HeadedScreen::onDispose();
}

void PlayScreen::initGameScreen()
{
    chrono_ = make<TurnChrono>(currentTurnTime_ - 1);
    coins_ = make<CoinsAssetDisplayer>();
    joker_ = make<JokerButton>(clock_, bind(&PlayScreen::useJoker));
    setLeftItems({PlayScreenAssets::getFixed("Chrono"), chrono_});
    setRightItems({coins_});

    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setLayout(ui::AnchorLayout{});
    layout_.emplace(*this, PlayLayout::Parts{raceBar_, makeQuestionArea(), joker_});
}

QSizeF PlayScreen::arrangeContent(const ui::Room& view)
{
    // A pass can come before initGameScreen() has made the layout, or without a known height; the
    // questions are then left where they are.
    if (const auto height = view.height.known(); height && layout_)
        layout_->placeQuestions(*height);
    return HeadedScreen::arrangeContent(view);
}

ui::ControlPtr PlayScreen::makeQuestionArea()
{
    auto area = make<ui::Control>();
    const GameDisplay::Callbacks callbacks{bind(&PlayScreen::registerUserAnswer),
                                           bind(&PlayScreen::onCorrectAnswerHighlighted)};
    for (auto& panel : questionsQueue_)
        panel = area->add<GameDisplay>(callbacks, timings_);
    // Both panels share this area, sized after the first. The clip reaches PADDING beyond it, so a
    // sliding panel disappears past that edge.
    area->setSize(ui::footprint(panelOf(0)));
    area->setClipRect(Insets(dp(PADDING)).grow(area->localBounds()));
    return area;
}

void PlayScreen::fetchQuestions(Callback onFetched)
{
    TurnPlay::fetchQuestions(game, std::move(onFetched), bind(&PlayScreen::cleanUpAndGoHome));
}

bool PlayScreen::resumeStoredTurn()
{
    if (!play_->resumeStored())
        return false;
    // From here on questions must be read from the game that play_ holds, not from the one the
    // screen started with.
    game = play_->game();
    return true;
}

void PlayScreen::cleanUpAndGoHome(const Ref<BackendError>& error)
{
    removeCountDown();
    AppError::getHandler({.switchToScreenManager = make<HomeScreenManager>()})(error);
}

void PlayScreen::displayCountDown()
{
    TweenPopUpManager::setNextPopUpProperties({.appearDuration = 0, .disappearDuration = 0, .overlayAlpha = 1});
    countDown_ = ui::PopUps::add(make<TurnCountDown>(game), {.overlayFactory = AppBackground::overlayFactory});
}

void PlayScreen::removeCountDown()
{
    // The member is emptied before the pop-up is dismissed, so a second call, such as the one from
    // onDispose(), finds null and does nothing.
    if (const auto countDown = std::exchange(countDown_, nullptr))
        ui::PopUps::dismiss(countDown);
}

void PlayScreen::startCountDown()
{
    // The countdown may be gone already, for instance after abandon(); the turn must not start
    // then.
    if (!countDown_)
        return;
    countDown_->addEventListener(display::COMPLETE, this, &PlayScreen::countdownCompleted);
    countDown_->startCountDown();
    // Fills the panel while the countdown still covers it. startGame() asks again for the sake of
    // resumed turns, and a panel that already has a question is left alone.
    prepareFirstQuestion();
    App::dispatchEventWith(AppEvent::TURN_STARTED);
}

void PlayScreen::countdownCompleted()
{
    removeCountDown();
    startGame();
}

void PlayScreen::resumeGame(int elapsedSeconds)
{
    removeCountDown();
    // Has to come before startGame(), which derives turnEnd_ from it. Of 60 seconds with 25 gone,
    // 35 remain; with 70 gone it is 0, and one of the next frames ends the turn.
    currentTurnTime_ = std::max(0, currentTurnTime_ - elapsedSeconds);
    chrono_->advanceTime(elapsedSeconds);
    startGame();
    // The race bar is moved ahead only after startGame() has started it, while the chrono is moved
    // before its start.
    raceBar_->advanceTime(elapsedSeconds);
}

GameDisplay& PlayScreen::panelOf(int questionIndex) const
{
    // With two panels, questions 0, 2 and 4 use the first and 1, 3 and 5 the second, so
    // neighbouring questions never share one.
    return *questionsQueue_.at(questionIndex % questionsQueue_.size());
}

void PlayScreen::prepareFirstQuestion()
{
    const int index = currentTurn()->getNextQuestion();
    if (!panelOf(index).question())
        panelOf(index).setQuestion(game->getQuestionAt(index));
}

void PlayScreen::startGame()
{
    prepareFirstQuestion();
    raceBar_->start();
    raceBar_->updatePlayerScore(currentTurn()->score, 0);
    chrono_->start();
    displayNextQuestion();
    // Until this is set, onEnterFrame() cannot end the turn.
    turnEnd_ = runtime::Clock::elapsed() + std::chrono::seconds(currentTurnTime_);
}

void PlayScreen::displayNextQuestion()
{
    if (currentTurn()->isFinished())
        return;
    const int index = currentQuestionIndex_ = currentTurn()->getNextQuestion();
    currentQuestion_ = game->getQuestionAt(index);
    // The other panel, which showed the previous question, receives the one to come and slides out
    // as the current one slides in. At index 0 nothing has to leave, so the slide takes no time.
    panelOf(index + 1).nextQuestionData = game->getQuestionAt(index + 1);
    panelOf(index + 1).slideOut();
    panelOf(index).slideIn(index == 0 ? 0 : timings_.slideInDuration);

    play_->questionShown(index);
    joker_->questionDisplayed(currentQuestion_, timings_.delayAfterQuestion);
    setTouchable(true);
    isAnswering_ = true;
}

void PlayScreen::registerUserAnswer(int choice, bool isJoker)
{
    // Only the first answer to a question counts. The flag stays down through the delay, so a
    // second tap or a late joker is dropped until the next question raises it.
    if (!isAnswering_)
        return;
    panelOf(currentQuestionIndex_).showAnswerResults(choice);
    isAnswering_ = false;
    const bool isCorrect = play_->answer(currentQuestionIndex_, choice, isJoker);
    setTouchable(false);
    raceBar_->updatePlayerScore(currentTurn()->score, delayAfterAnswer_);

    const bool isLast = currentTurn()->isFinished();
    // The turn is closed before the delay and not after it, so the time cannot run out while the
    // last result is being shown.
    if (isLast)
        turnFinished();
    clock_.after(delayAfterAnswer_, isLast ? &PlayScreen::exitScreen : &PlayScreen::displayNextQuestion);
    if (!isCorrect)
        joker_->questionAnswered();
}

void PlayScreen::useJoker()
{
    // The button's arming is decided when the question shows; the balance is tested again at the one place that pays.
    if (!isAnswering_ || !GameData::hasEnoughCoins(GameData::getJostleQuestionPrice(currentQuestion_->difficulty)))
        return;
    panelOf(currentQuestionIndex_).fakeCorrectAnswer();
    App::dispatchEventWith(AppEvent::QUESTION_JOSTLED, currentQuestion_->difficulty);
    coins_->spendCoins();
}

void PlayScreen::onCorrectAnswerHighlighted()
{
    if (isAnswering_)
        play_->correctAnswerHighlighted(currentQuestionIndex_);
}

void PlayScreen::onEnterFrame()
{
    if (turnEnd_ && runtime::Clock::elapsed() > *turnEnd_)
        timeOut();
}

void PlayScreen::timeOut()
{
    // Cleared before anything else, so that a later frame cannot time out the same turn again.
    turnEnd_.reset();
    play_->timeOut();
    turnFinished();
    // Set after turnFinished(), so it replaces any kind that a mode's override may have chosen
    // there.
    endPopUpType = PlayPopUp::TIME_OUT;
    exitScreen();
}

// Shared by the regular end and abandon(), so it must leave play_ alone: an abandoned turn is not
// a finished one.
void PlayScreen::stopPlaying()
{
    isAnswering_ = false;
    turnEnd_.reset();
    joker_->gameEnded();
    // What the turn earns is for the results to announce.
    coins_->setAutoUpdate(false);
    chrono_->stop();
}

void PlayScreen::abandon()
{
    stopPlaying();
    removeCountDown();
    raceBar_->stop();
    // Detached so that a delayed next question or exit does not act on a screen that another flow
    // has replaced.
    clock_.detach();
}

void PlayScreen::turnFinished()
{
    stopPlaying();
    play_->finish();
}

void PlayScreen::exitScreen()
{
    // Without a kind of pop-up the screen is left at once; otherwise the pop-up stays for
    // END_POP_UP_DISPLAY_TIME first.
    if (!endPopUpType)
        return gotoNextScreen();
    TweenPopUpManager::setNextPopUpProperties(TweenPopUpManager::INSTANT);
    endPopUp_ = ui::PopUps::add(make<PlayPopUp>(*endPopUpType, clock_), {.overlayFactory = popUpOverlayFactory});
    clock_.after(END_POP_UP_DISPLAY_TIME, [this] {
        ui::PopUps::dismiss(endPopUp_);
        gotoNextScreen();
    });
}

void PlayScreen::gotoNextScreen()
{
    // The cast gives null for other modes, so the challenges are refreshed for those and for the
    // first player of a heads-up, but not for a player at index 1.
    const bool staysInSeries =
        std::dynamic_pointer_cast<HeadsUpGame>(game) && game->getPlayerIndex(GameData::player) > 0;
    if (!staysInSeries)
        TurnPlay::refreshChallenges();
    ScreenManager::moveFrom(*this, ScreenManager::Step::Forward);
}

bool PlayScreen::isTurnRunning() const
{
    return play_ && !currentTurn()->isFinished();
}

} // namespace brivio
