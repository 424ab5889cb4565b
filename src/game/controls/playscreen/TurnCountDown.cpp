/*
 * Covers the stage with a versus panel at the top and, centred in the space below, a waiting
 * control that three number symbols replace in turn. step() drives the sequence by scheduling
 * itself on a clock attached to the parent's, and the call that finds no number left dispatches
 * COMPLETE. The numbers exist from construction on, so counting only hides one and scales up the
 * next.
 */
#include "game/controls/playscreen/TurnCountDown.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/versus/TournamentVersusGroup.h"
#include "game/controls/versus/TwoPlayersVersusGroup.h"
#include "game/localization/getLS.h"
#include "game/model/TournamentGame.h"
#include "game/model/TwoPlayersGame.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

constexpr double PADDING = 15;
constexpr double TICK_DURATION = 1;
constexpr double SCALE_IN_DURATION = 0.5;
// One entry more than there are numbers: steps 0, 1 and 2 go with 3, 2 and 1, and step 3 plays the
// last sound as the count ends.
constexpr std::array SOUNDS{TurnCountDown3Snd, TurnCountDown2Snd, TurnCountDown1Snd, TurnCountDown0Snd};

ui::ControlPtr versusOf(const Ref<Game>& game)
{
    if (const auto duel = std::dynamic_pointer_cast<TwoPlayersGame>(game))
        return make<TwoPlayersVersusGroup>(duel);
    // A game that is not a TwoPlayersGame has to be a TournamentGame, since the cast gives null
    // for other kinds.
    return make<TournamentVersusGroup>(std::dynamic_pointer_cast<TournamentGame>(game));
}

} // namespace

TurnCountDown::TurnCountDown(const Ref<Game>& game, display::Animator& parentClock)
    : loading_(add<LoadingDialog>(getLS("STD_LOADING"), LoadingDialog::ROTATING_LIGHT))
{
    clock_.attach(parentClock);
    for (const char* symbol : {"TurnCountDown3Symbol", "TurnCountDown2Symbol", "TurnCountDown1Symbol"}) {
        const auto& number = numbers_.emplace_back(addChild(PlayScreenAssets::getFixed(symbol, false)));
        number->centerPivot();
        // At scale 0 the number stays unseen until its step, and the centred pivot lets it grow
        // from its middle.
        number->setScale(0);
    }
    versus_ = addChild(versusOf(game));
    setSize(display::stage().size());
}

void TurnCountDown::draw()
{
    versus_->setWidth(width() - 2 * dp(PADDING));
    ui::place(*versus_, dp(PADDING), dp(PADDING));
    QRectF below = localBounds();
    below.setTop(dp(PADDING) + ui::footprint(*versus_).height());
    ui::place(*loading_, below, Align::Center, Align::Middle);
    for (const auto& number : numbers_)
        number->setPosition(below.center());
}

void TurnCountDown::step(int count)
{
    SoundManager::play(SOUNDS.at(count));
    if (count == std::ssize(numbers_))
        return dispatchEventWith(display::COMPLETE);
    (count == 0 ? loading_ : numbers_[count - 1])->setVisible(false);
    clock_.tween(numbers_[count], SCALE_IN_DURATION, {.scale = 1, .ease = display::Ease::Out});
    // One tick per number puts COMPLETE three seconds of clock time after step(0).
    clock_.after(TICK_DURATION, [this, count] { step(count + 1); });
}

} // namespace brivio
