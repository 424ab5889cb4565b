/*
 * Plays a scripted heads-up turn as a chain of steps, each of which arms a button or sets a delay
 * that leads to the next. The chain runs from welcome through the race bar, the first answer, the
 * joker and the clock to won, which moves the flow forward. The steps share playerTurn_, which
 * gathers the answers, and hint_, the hint now on show. showQuestion clears the answer handlers,
 * so an answer button does nothing until a step arms it. Highlights live in the pop-up layer,
 * outside the screen, so the handlers take them down through Tutorial.
 */
#include "game/screens/tutorial/TutorialHeadsUpScreen.h"

#include "game/assets/Assets.h"
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/CoinsAssetDisplayer.h"
#include "game/controls/playscreen/AnswerButton.h"
#include "game/controls/playscreen/GameDisplay.h"
#include "game/controls/playscreen/PlayLayout.h"
#include "game/controls/playscreen/PlayPopUp.h"
#include "game/controls/playscreen/QuestionDisplayer.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/controls/tutorial/HighlightDescriptor.h"
#include "game/controls/tutorial/HighlightOverlay.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/managers/TutorialScreenManager.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/theme/TweenPopUpManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <numbers>

namespace brivio {

namespace {

constexpr double PADDING = GameDisplay::PADDING;
constexpr double ANSWER_GAP = 20;
/// Between the hint of the first question and the bottom of its band.
constexpr double HINT_BOTTOM_MARGIN = 40;
/// The clock's arrow stands a little to the right of its label.
constexpr double CLOCK_ARROW_SHIFT = 15;

// Tutorial::addPointer takes radians while the steps below think in degrees: 180 becomes pi.
constexpr double degrees(double angle)
{
    return angle * std::numbers::pi / 180;
}

QString secondsLabel(int seconds)
{
    return QString::number(seconds) + "'";
}

} // namespace

// The manager_ pointer aims at the tutorial flow but shares ownership of the current
// ScreenManager, which it keeps alive until onDispose resets it.
TutorialHeadsUpScreen::TutorialHeadsUpScreen()
    : manager_(ScreenManager::current(), &ScreenManager::flow<TutorialScreenManager>())
    , delayAfterAnswer_(Config::getNumber(Turn::DELAY_AFTER_ANSWER))
    , rcgBar_(make<RCGBar>(0, Config::getInt(Turn::SCORE_TO_REACH), true))
{
    refusesBack = true;
    game_ = Tutorial::getFakeHeadsUp();
    manager_->setGame(game_);
    // The opponent and both turns come out of game_, the same game that the manager was just
    // given, so they must be fetched after it is made.
    opponent_ = game_->getOpponent(GameData::player);
    opponentTurn_ = game_->getTurn(opponent_);
    playerTurn_ = game_->getTurn(GameData::player);
}

void TutorialHeadsUpScreen::initialize()
{
    LayoutScreen::initialize();
    // The turns go in before welcome, which sets both players' scores on the bar.
    for (const Ref<Turn>& turn : game_->turns)
        rcgBar_->addTurn(turn);
    buildControls();
    welcome();
}

void TutorialHeadsUpScreen::onDispose()
{
    currentShake_.reset();
    // The pop-up is not a child of the screen, so it is dismissed by hand. Once the timer in won
    // has run, endPopUp_ is null and there is nothing to do.
    if (endPopUp_ && ui::PopUps::isPopUp(endPopUp_))
        ui::PopUps::dismiss(endPopUp_);
    manager_.reset();
    game_ = nullptr;
    opponentTurn_ = nullptr;
    playerTurn_ = nullptr;
    currentQuestion_ = nullptr;
    LayoutScreen::onDispose();
}

void TutorialHeadsUpScreen::buildControls()
{
    timePicto_ = PlayScreenAssets::getFixed("Chrono");
    timeLbl_ =
        ControlFactory::getLabel(secondsLabel(Config::getInt(Turn::MAX_TURN_TIME)), LabelsTheme::PLAY_SCREEN_HEADER);
    // Without automatic updates the amount changes when onJoker sets it, after the payment.
    coinsDisplayer_ = make<CoinsAssetDisplayer>(CoinsDisplayOptions{.autoUpdate = false});
    header_ = ControlFactory::getHeader(getLS("STD_HEADSUP"), {timePicto_, timeLbl_}, {}, {coinsDisplayer_});

    removeAnswerBtn_ = ControlFactory::getButton(getLS("STD_JOKER"), ButtonsTheme::PLAY_JOKER,
                                                 bind(&TutorialHeadsUpScreen::onJoker), CoinsIncrementSnd);
    // Off until showJoker, the step that explains it.
    removeAnswerBtn_->setEnabled(false);
    questionGroup_ = makeQuestionGroup();

    setLayout(ui::AnchorLayout{});
    addAnchored(header_, {.top = 0, .right = 0, .left = 0});
    layout_.emplace(*this, PlayLayout::Parts{rcgBar_, questionGroup_, removeAnswerBtn_}, header_);

    overlay_ = addChild(Tutorial::overlayFactory());
    overlay_->setSize(display::stage().width(), display::stage().height());
    overlay_->setVisible(false);
}

void TutorialHeadsUpScreen::arrange()
{
    // layout_ is empty until buildControls fills it, and the height may not be known yet; in both
    // cases the questions are not placed on this pass.
    if (const auto height = room().height.known(); height && layout_)
        layout_->placeQuestions(*height);
    LayoutScreen::arrange();
}

ui::ControlPtr TutorialHeadsUpScreen::makeQuestionGroup()
{
    // On a stage 640 wide with a scaled padding of 20, the question and the answers are 600 wide.
    const double width = display::stage().width() - 2 * dp(PADDING);
    question_ = make<QuestionDisplayer>();
    question_->setWidth(width);
    ui::Objects children{question_};
    for (auto& button : answers_) {
        button = make<AnswerButton>();
        button->setWidth(width);
        children.push_back(button);
    }
    const auto group = make<ui::Group>(ui::VerticalLayout{.gap = dp(ANSWER_GAP)}, children);
    group->setWidth(width);
    group->setClipContent(false);
    return group;
}

AnswerButton& TutorialHeadsUpScreen::answerButton(int index) const
{
    return *answers_.at(index);
}

// Puts up a question of game_ with its buttons inert. answerOrder gives each button, from the top,
// the number of its answer, counted from 1: {2, 1, 3} puts answer2 on the first button, answer1 on
// the second and answer3 on the third. A number outside 1 to 3 makes `at` throw, as does an index
// past the game's questions.
void TutorialHeadsUpScreen::showQuestion(int index, const std::array<int, 3>& answerOrder)
{
    currentQuestionIndex_ = index;
    currentQuestion_ = game_->questions.at(index);
    question_->setQuestion(currentQuestion_);
    playerTurn_->questionDisplayed(index, ServerDate::get());
    const std::array texts{currentQuestion_->answer1, currentQuestion_->answer2, currentQuestion_->answer3};
    for (std::size_t button = 0; button < answers_.size(); ++button) {
        answers_[button]->setAnswer(texts.at(answerOrder[button] - 1));
        answers_[button]->onTriggered = nullptr;
        answers_[button]->enable();
    }
}

// buttonIndex only picks the button that shows as correct: the turn records a correct answer
// whatever it is. The caller must pass the place that showQuestion gave to answer1, which is 0 for
// {1, 2, 3} and 1 for {2, 1, 3}.
void TutorialHeadsUpScreen::answerCorrectly(int buttonIndex)
{
    playerTurn_->answer(currentQuestionIndex_, ServerDate::get(), currentQuestion_->difficulty, Turn::ANSWER_CORRECT);
    for (int index = 0; index < std::ssize(answers_); ++index) {
        answers_[index]->onTriggered = nullptr;
        if (index == buttonIndex)
            answers_[index]->isCorrect();
        else
            answers_[index]->disable();
    }
    // The score is read after the answer is recorded, so that it includes it. The delay is the one
    // that the callers wait before the next step.
    rcgBar_->updatePlayerScore(playerTurn_->score, delayAfterAnswer_);
}

void TutorialHeadsUpScreen::popUpHint(const Ptr<ui::Alert>& hint)
{
    hint_ = hint;
    // Applies to the next pop-up, so no other may be added between these two lines. The hint is
    // not modal because in showJoker the player must tap a button outside it.
    TweenPopUpManager::setNextPopUpProperties(TweenPopUpManager::INSTANT);
    ui::PopUps::add(hint, {.modal = false, .centered = true});
}

void TutorialHeadsUpScreen::removeHint()
{
    // A hint is either a pop-up of its own or a child of a highlight band, as in firstQuestion. In
    // the second case it may have been disposed with its band by the time this runs, hence the
    // check; hint_ is emptied either way.
    const auto hint = std::exchange(hint_, nullptr);
    if (!hint || hint->isDisposed())
        return;
    if (ui::PopUps::isPopUp(hint))
        ui::PopUps::remove(hint, true);
    else
        hint->dispose();
}

void TutorialHeadsUpScreen::welcome()
{
    timePicto_->setVisible(false);
    timeLbl_->setVisible(false);
    coinsDisplayer_->setVisible(false);
    rcgBar_->updatePlayerScore(playerTurn_->score, 0);
    rcgBar_->updatePlayerScore(opponentTurn_->score, 0, opponent_);
    // The script plays the questions at indices 1, 2 and 3; the one at index 0 is not shown.
    showQuestion(1, {1, 2, 3});

    addChild(overlay_);
    overlay_->setVisible(true);
    SplashScreen::hide();

    hint_ = addChild(ControlFactory::getTutorialHint(
        getLSMarkup("TUTO_HEADSUP_PLAY_HINT_1"), getLS("TUTO_HEADSUP_PLAY_HINT_1_TITLE"),
        {{getLS("TUTO_HEADSUP_PLAY_HINT_1_BTN"), bind(&TutorialHeadsUpScreen::showRaceBar)}}));
    // Keeps the anchor layout from moving the hint, which is placed by hand below.
    hint_->setIncludeInLayout(false);
    // Sizes must be settled before the sums: this call lays out the questions, the next one the
    // hint. A hint 500 wide on a screen 640 wide then lands at x = 70.
    validate();
    hint_->validate();
    const QRectF questions = questionGroup_->boundsIn(*this);
    hint_->setPosition(std::round((width() - hint_->width()) / 2),
                       std::round(questions.center().y() - hint_->height() / 2));
}

void TutorialHeadsUpScreen::showRaceBar()
{
    // The hint closes on its own button, so forgetting it is enough.
    hint_ = nullptr;
    // The highlight brings its own dimming; with this overlay still on, the stage would be
    // darkened twice.
    overlay_->setVisible(false);
    HighlightDescriptor bar({layout_->raceBarBand()}, -10, -10, 20, 20, 20, 20);
    Tutorial::highlight(bar);
    popUpHint(ControlFactory::getTutorialHint(getLSMarkup("TUTO_HEADSUP_PLAY_HINT_2"), {},
                                              {{getLS("STD_OK"), bind([this] {
                                                    hint_ = nullptr;
                                                    Tutorial::removeHighlights();
                                                    display::after(DELAY_BEFORE_HINT, this,
                                                                   &TutorialHeadsUpScreen::firstQuestion);
                                                })}}));
    manager_->onTutorialStarted();
}

void TutorialHeadsUpScreen::firstQuestion()
{
    std::vector<HighlightDescriptor> windows{
        HighlightDescriptor({question_->displayedPicto()}, 10, 10, 10, 10, 10, 10),
        HighlightDescriptor({answers_[0]}, 0, 0, 20, 20, 20, 20),
    };
    // The bands come back sorted from the top. The question stands above the answers, so the first
    // band holds the picto and the last holds the answer.
    const auto bands = Tutorial::highlightGroup(windows);
    const Ptr<HighlightOverlay>& lower = bands.back();
    hint_ = lower->addChild(ControlFactory::getTutorialHint(getLSMarkup("TUTO_HEADSUP_PLAY_HINT_3")));
    // The hint hangs from the bottom of the band, so its height must be known: in a band 700 high,
    // with a scaled margin of 40 and a hint 200 high, y is 460.
    hint_->validate();
    hint_->setPosition(std::round((lower->width() - hint_->width()) / 2),
                       std::round(lower->height() - dp(HINT_BOTTOM_MARGIN) - hint_->height()));
    Tutorial::addPointer(question_->displayedPicto(), degrees(120), *bands.front());
    Tutorial::addPointer(answers_[0], degrees(150), *lower);
    // The other two answers keep the null handler from showQuestion, so tapping them leads
    // nowhere.
    answers_[0]->onTriggered = bind([this](AnswerButton&) { onFirstAnswer(); });
}

void TutorialHeadsUpScreen::onFirstAnswer()
{
    Tutorial::removeHighlights();
    Tutorial::removePointers();
    removeHint();
    answerCorrectly(0);
    display::after(delayAfterAnswer_, this, &TutorialHeadsUpScreen::secondQuestion);
}

void TutorialHeadsUpScreen::secondQuestion()
{
    // This order moves the correct answer to the second button, the one that onJoker marks.
    showQuestion(2, {2, 1, 3});
    display::after(DELAY_BEFORE_HINT, this, &TutorialHeadsUpScreen::showJoker);
}

void TutorialHeadsUpScreen::showJoker()
{
    // Hidden since welcome, the coins must show before a window is opened on them.
    coinsDisplayer_->setVisible(true);
    std::vector<HighlightDescriptor> windows{
        HighlightDescriptor({coinsDisplayer_}, 10, 10, 25, 25, 25, 25),
        HighlightDescriptor({removeAnswerBtn_}, 15, 15, 25, 25, 25, 25),
    };
    const auto bands = Tutorial::highlightGroup(windows);
    // This hint has no button and no answer is armed, so using the joker is the one way on.
    popUpHint(ControlFactory::getTutorialHint(getLSMarkup("TUTO_HEADSUP_PLAY_HINT_4")));
    Tutorial::addPointer(removeAnswerBtn_, degrees(140), *bands.back());
    removeAnswerBtn_->setEnabled(true);
    currentShake_.emplace(removeAnswerBtn_, juggler_);
}

void TutorialHeadsUpScreen::onJoker()
{
    // Once used, it takes no more touches.
    if (!removeAnswerBtn_->isTouchable())
        return;
    Tutorial::spendCoins(GameData::getJostleQuestionPrice(currentQuestion_->difficulty));
    coinsDisplayer_->setValue(GameData::requirePlayer().coins);
    currentShake_.reset();
    // A second tap would charge the price again and answer the question twice; the check at the
    // top relies on this flag.
    removeAnswerBtn_->setTouchable(false);
    answerCorrectly(1);
    removeHint();
    Tutorial::removePointers();
    Tutorial::removeHighlights();
    display::after(delayAfterAnswer_, this, &TutorialHeadsUpScreen::thirdQuestion);
}

void TutorialHeadsUpScreen::thirdQuestion()
{
    showQuestion(3, {1, 2, 3});
    display::after(DELAY_BEFORE_HINT, this, &TutorialHeadsUpScreen::showClock);
}

void TutorialHeadsUpScreen::showClock()
{
    timePicto_->setVisible(true);
    timeLbl_->setVisible(true);
    HighlightDescriptor clock({timePicto_, timeLbl_}, 10, 10, 25, 25, 25, 25);
    const auto overlay = Tutorial::highlight(clock);
    popUpHint(
        ControlFactory::getTutorialHint(getLSMarkup("TUTO_HEADSUP_PLAY_HINT_5", Config::getInt(Turn::MAX_TURN_TIME)),
                                        {}, {{getLS("STD_OK"), bind([this] {
                                                  hint_ = nullptr;
                                                  answerAgainstTheClock();
                                              })}}));
    // 320 degrees puts the arrow below the label and to its right. The shift lasts because no
    // trackDelay is given: a tracker would set the position afresh.
    const auto arrow = Tutorial::addPointer(timeLbl_, degrees(320), *overlay);
    arrow->setX(arrow->x() + dp(CLOCK_ARROW_SHIFT));
    // Must be set before everyFrame, since updateTimeLabel dereferences it. The countdown starts
    // with this hint, not when showQuestion put the question up.
    q3StartTime_ = ServerDate::get();
    everyFrame(&TutorialHeadsUpScreen::updateTimeLabel);
}

void TutorialHeadsUpScreen::updateTimeLabel()
{
    // Whole seconds, cut off: 2.9 seconds count as 2, so a limit of 30 shows 28'. Past the limit
    // the label stays at 0' and the script goes on waiting for the answer.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(ServerDate::get() - *q3StartTime_);
    const int left = Config::getInt(Turn::MAX_TURN_TIME) - static_cast<int>(elapsed.count());
    timeLbl_->setText(secondsLabel(std::max(0, left)));
}

void TutorialHeadsUpScreen::answerAgainstTheClock()
{
    Tutorial::removeHighlights();
    Tutorial::removePointers();
    answers_[0]->onTriggered = bind([this](AnswerButton&) { onLastAnswer(); });
    // The bands are gone by now, so the arrow hangs on the screen itself.
    Tutorial::addPointer(answers_[0], degrees(150), *this);
    currentShake_.emplace(answers_[0], juggler_);
}

void TutorialHeadsUpScreen::onLastAnswer()
{
    currentShake_.reset();
    answerCorrectly(0);
    // Comes after answerCorrectly, so that the game ends with the last answer already in the
    // player's turn.
    game_->end(ServerDate::get());
    display::after(delayAfterAnswer_, this, &TutorialHeadsUpScreen::won);
}

void TutorialHeadsUpScreen::won()
{
    TweenPopUpManager::setNextPopUpProperties(TweenPopUpManager::INSTANT);
    endPopUp_ = ui::PopUps::add(make<PlayPopUp>(PlayPopUp::WON, juggler_), {.overlayFactory = popUpOverlayFactory});
    // The flow moves forward even if the pop-up has gone before its time. endPopUp_ is emptied
    // first, which leaves onDispose nothing to dismiss.
    juggler_.after(END_POP_UP_DISPLAY_TIME, [this] {
        if (ui::PopUps::isPopUp(endPopUp_))
            ui::PopUps::dismiss(endPopUp_);
        endPopUp_ = nullptr;
        ScreenManager::moveFrom(*this, ScreenManager::Step::Forward);
    });
}

} // namespace brivio
