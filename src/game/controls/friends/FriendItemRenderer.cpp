/*
 * Shows a friend as a list row and keeps its action button in step with the heads-up between the
 * two players. The state is stored in the friend's record, not in the row, so it stays with the
 * friend when the row is given another record. Setting a record rebuilds the avatar, names and
 * swipe; changing the state only asks for a new drawing. Each draw shows the control that matches
 * the state, then works the state out again. The buttons do no work themselves but call the
 * callbacks that the record carries.
 */
#include "game/controls/friends/FriendItemRenderer.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/data/Friends.h"
#include "game/data/HeadsUps.h"
#include "game/localization/getLS.h"
#include "platform/runtime/Logger.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

const runtime::Logger logger{"FriendItemRenderer"};

constexpr double SWIPE_MIN_INCHES = 0.3;

// A game that was given up leaves the switch and counts like no game at all: the friend can be
// defied again.
QString stateOf(HeadsUpState state)
{
    switch (state) {
    case HeadsUpState::NUDGABLE: return FriendItemRenderer::NUDGE_STATE;
    case HeadsUpState::WAITING: return FriendItemRenderer::WAITING_STATE;
    case HeadsUpState::PLAYABLE: return FriendItemRenderer::PLAY_STATE;
    case HeadsUpState::GIVEN_UP: break;
    }
    return FriendItemRenderer::DEFY_STATE;
}

RowPlace placeOf(int index, int count)
{
    // Tested first, because the only row is both first and last. With three rows, 0 is First, 1 is
    // Middle and 2 is Last.
    if (count == 1)
        return RowPlace::Single;
    if (index == 0)
        return RowPlace::First;
    return index == count - 1 ? RowPlace::Last : RowPlace::Middle;
}

QString textOf(const amf::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

FriendItemRenderer::FriendItemRenderer() = default;

void FriendItemRenderer::setData(const Ref<ListFriendData>& data)
{
    if (data == data_)
        return;
    data_ = data;
    // Before initialization there is no accessory to show, so the record is only kept;
    // initialize() ends with a rebuild that picks it up.
    if (isInitialized())
        rebuild();
}

void FriendItemRenderer::setIndex(int index, int count)
{
    index_ = index;
    setPlace(placeOf(index, count));
}

void FriendItemRenderer::setState(const QString& state)
{
    // An unchanged state must not invalidate: draw() comes through here each time and would
    // otherwise keep asking for another drawing.
    if (!data_ || data_->state == state)
        return;
    data_->state = state;
    invalidate();
}

void FriendItemRenderer::updateState(bool swiped)
{
    if (!data_)
        return;
    // The first swipe sets the delete state. A second one passes both checks and returns to the
    // state of the heads-up. A plain refresh stops at the second check, so a drawing does not take
    // the delete button away.
    if (swiped && state() != DELETE_STATE)
        return setState(DELETE_STATE);
    if (state() == DELETE_STATE && !swiped)
        return;
    const Ref<HeadsUpGame> game = HeadsUps::getWithOpponent(HeadsUps::Criterion::Id, data_->playerId);
    setState(game ? stateOf(HeadsUps::getState(game)) : QString(DEFY_STATE));
}

Ptr<ui::Button> FriendItemRenderer::actionButton(const QString& label, const QString& style,
                                                 void (FriendItemRenderer::*action)())
{
    return actions_->addChild(ControlFactory::getButton(label, style, bind(action)));
}

void FriendItemRenderer::initialize()
{
    actions_ = make<ui::Control>();
    defyBtn_ = actionButton(getLS("FRIENDS_DEFY"), ButtonsTheme::GREEN_SMALL, &FriendItemRenderer::defy);
    deleteBtn_ = actionButton(getLS("FRIENDS_DELETE"), ButtonsTheme::RED_SMALL, &FriendItemRenderer::remove);
    waitingImage_ = actions_->addChild(AppAssets::getFixed("HomeButtonWaitingSymbol"));
    waitingImage_->setTouchable(false);
    nudgeBtn_ = actionButton({}, ButtonsTheme::HOME_NUDGE, &FriendItemRenderer::nudge);
    playBtn_ = actionButton({}, ButtonsTheme::HOME_PLAY, &FriendItemRenderer::play);
    setAccessory(actions_);
    rebuild();
    logger.info("FriendItemRenderer for {0} initialization completed", data_ ? data_->name() : "[no data]");
}

void FriendItemRenderer::rebuild()
{
    if (!data_)
        return;
    const Ref<Player> player = data_->toPlayer();
    setIcon(make<Avatar>(player, AvatarOptions{.linkToProfile = true}));
    setNameTop(player->name());
    setTextBottom(socialName());
    // Dropped before the test, so that a row reused for a Facebook player does not keep the swipe
    // of the friend before.
    swipe_.reset();
    if (!player->isFacebookPlayer())
        swipe_ = std::make_unique<display::SwipeRecognizer>(*this, SWIPE_MIN_INCHES, [this] { updateState(true); });
    invalidate();
}

QString FriendItemRenderer::socialName() const
{
    if (!data_->fbId || data_->fbId->isEmpty())
        return {};
    const amf::Value found = Friends::getFbFriendWithId(*data_->fbId);
    if (found.isNull())
        return {};
    const QString first = textOf(found["first_name"]);
    const QString last = textOf(found["last_name"]);
    // Both parts are needed: with either one missing the line stays empty rather than showing half
    // a name.
    return first.isEmpty() || last.isEmpty() ? QString() : first + " " + last;
}

void FriendItemRenderer::draw()
{
    HomeListItem::draw();
    const std::pair<ui::ObjectPtr, const char*> controls[] = {
        {defyBtn_, DEFY_STATE},   {deleteBtn_, DELETE_STATE}, {waitingImage_, WAITING_STATE},
        {nudgeBtn_, NUDGE_STATE}, {playBtn_, PLAY_STATE},
    };
    // All five controls are measured, hidden ones included, so the area keeps its size when the
    // state changes. Footprints of 60 by 30 and 40 by 50 give 60 by 50.
    QSizeF size;
    for (const auto& [control, state] : controls) {
        const bool isCurrent = this->state() == state;
        control->setVisible(isCurrent);
        // The waiting image was made untouchable in initialize() and has to stay so when it is the
        // current one.
        if (control != waitingImage_)
            control->setTouchable(isCurrent);
        // Brings a control's size up to date before its footprint is read.
        if (auto* asControl = dynamic_cast<ui::Control*>(control.get()))
            asControl->validate();
        size = size.expandedTo(ui::footprint(*control));
    }
    actions_->setSize(size);
    for (const auto& [control, state] : controls)
        ui::place(*control, QRectF(QPointF(), size), Align::Center, Align::Middle);

    // The heads-up may have moved on since the last drawing. A change shows in the next one, which
    // then finds the state settled and asks for no more.
    const QString before = state();
    updateState();
    if (state() != before)
        invalidate();
}

// Like the other actions it needs a record. Without one the state is empty, and draw() leaves all
// the buttons untouchable.
void FriendItemRenderer::defy()
{
    logger.info("Defying {0}", data_->name());
    if (data_->defyCallback)
        data_->defyCallback(data_);
}

void FriendItemRenderer::remove()
{
    logger.info("Removing {0}", data_->name());
    if (data_->deleteCallback)
        data_->deleteCallback(data_);
}

void FriendItemRenderer::nudge()
{
    logger.info("Nudging {0}", data_->name());
    // The second argument lets the receiver have the state worked out again, since nudging does
    // not change it here.
    if (data_->nudgeCallback)
        data_->nudgeCallback(data_, bind([this] { updateState(); }));
}

void FriendItemRenderer::play()
{
    logger.info("Playing with {0}", data_->name());
    if (data_->playCallback)
        data_->playCallback(data_);
}

void FriendItemRenderer::onDispose()
{
    // The recognizer was given this row and a callback into it, so it goes before the base class
    // is disposed.
    swipe_.reset();
    HomeListItem::onDispose();
    logger.info("ItemRenderer disposed.");
}

} // namespace brivio
