/*
 * Shows a player's picture with badges stacked over it, and keeps them current through one event
 * dispatcher that all avatars share. Set-up builds the picture and the badges that the options ask
 * for, then subscribes to the dispatcher. From then on an update rereads the profile, chat,
 * ranking and nearby data, and switches badges on or off; only the picture is rebuilt, when the
 * look has changed. Changes end in an invalidation, and the draw pass places everything from the
 * fixed side.
 */
#include "game/controls/player/Avatar.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/data/Chat.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GameData.h"
#include "game/data/PlayerProfiles.h"
#include "game/event/ScreenReactions.h"
#include "game/roamly/RoamlyManager.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Avatar"};

constexpr runtime::EventType<> UPDATE{"update"};

// Design pixels. Offsets from the right and the bottom are margins: a negative one sticks out.
constexpr QPointF CHAT_NOTIFICATION_OFFSET{-10, -7};
constexpr QPointF CROWN_OFFSET{-10, -10};
constexpr double MEDAL_RIGHT_OFFSET = 26;
constexpr double MEDAL_TOP_OFFSET = -1;
constexpr double ROAMLY_PROFILE_RIGHT_OFFSET = -35;
constexpr double ROAMLY_PROFILE_BOTTOM_OFFSET = -8;

runtime::EventDispatcher& liveAvatars()
{
    static runtime::EventDispatcher avatars;
    return avatars;
}

constexpr int PODIUM = 3;

// Guards the index into the crowns: places 0 to 2 have a badge, while -1 and anything from 3 up
// have none.
bool isOnPodium(int index)
{
    return index >= 0 && index < PODIUM;
}

} // namespace

Avatar::Avatar(Ref<Player> player, const AvatarOptions& options)
    : player_(std::move(player))
    , options_(options)
{
    setSize(dp(options.size), dp(options.size));
    // Settles the look before set-up, so that the first picture is already built from it.
    refreshFromProfiles();
}

void Avatar::updateAllAvatars()
{
    logger.info("Updating all avatars.");
    liveAvatars().dispatchEventWith(UPDATE);
}

void Avatar::update()
{
    if (!isInitialized())
        return;
    if (refreshFromProfiles())
        showPicture();
    updateChatBadge();
    updateMedal();
    updateCrown();
    updateRoamly();
}

// The badges are made once and only shown or hidden from then on, so that a refresh of every avatar leaves alone the
// button under a finger. Children, from the bottom: the picture, the medals, the crowns, the nearby badge and button,
// the chat badge.
void Avatar::initialize()
{
    showPicture();
    if (options_.displayMedal) {
        for (int i = 0; i < PODIUM; ++i)
            medals_.push_back(addBadge(QString("AvatarMedal%1").arg(i)));
        updateMedal();
    }
    if (options_.displayCrown) {
        for (int i = 0; i < PODIUM; ++i)
            crowns_.push_back(addBadge(QString("AvatarCrown%1Symbol").arg(i)));
        updateCrown();
    }
    if (options_.displayRoamly) {
        roamlyBadge_ = addBadge("AvatarRoamlySymbol");
        roamlyButton_ = addChild(ControlFactory::getButton({}, ButtonsTheme::ROAMLY_AVATAR_PROFILE,
                                                           [this] { RoamlyManager::openUserProfile(player_); }));
        roamlyButton_->setVisible(false);
        updateRoamly();
    }
    if (isLinked()) {
        // Made for a linked avatar only, so chatBadge_ stays null on the others and is tested
        // before each use.
        chatBadge_ = addBadge("ChatNotificationSymbol");
        addEventListener(display::TOUCH_ENDED, this, &Avatar::touchEnded);
        updateChatBadge();
    } else {
        setTouchable(false);
    }
    // Comes last, when everything that an update touches exists.
    liveAvatars().addEventListener(UPDATE, this, &Avatar::update);
}

void Avatar::draw()
{
    const double side = dp(options_.size);
    // The origin is in device pixels already: scaling it again leans the picture slightly up and left on large screens.
    const QPointF pivot = picture_->getContentOrigin() * App::scale;
    picture_->setPivot(pivot.x(), pivot.y());
    picture_->setPosition((side - picture_->width() + pivot.x()) / 2, (side - picture_->height() + pivot.y()) / 2);
    if (chatBadge_)
        chatBadge_->setPosition(CHAT_NOTIFICATION_OFFSET * App::scale);
    for (const auto& medal : medals_)
        medal->setPosition(side - dp(MEDAL_RIGHT_OFFSET), dp(MEDAL_TOP_OFFSET));
    for (const auto& crown : crowns_)
        crown->setPosition(CROWN_OFFSET * App::scale);
    const QRectF square(0, 0, side, side);
    if (roamlyBadge_)
        ui::place(*roamlyBadge_, square, Align::Right, Align::Bottom);
    if (roamlyButton_) {
        // Negative margins make the shrink grow the square, so the button sticks out: with a side
        // of 80, its right edge is at 115 and its bottom at 88, in design pixels.
        const Insets margins{0, ROAMLY_PROFILE_RIGHT_OFFSET, ROAMLY_PROFILE_BOTTOM_OFFSET, 0};
        ui::place(*roamlyButton_, dp(margins).shrink(square), Align::Right, Align::Bottom);
    }
}

// The look has two sources. For the signed-in player it is the game's own record, which replaces
// the one held here; for anybody else it is the profiles store, whose look is written into the
// held record.
bool Avatar::refreshFromProfiles()
{
    if (!player_)
        return false;
    if (player_->equivalent(GameData::player)) {
        // The editor changes the signed-in record in place, so only the picture knows what is shown.
        const AvatarLook shown = picture_ ? picture_->look() : player_->avatar;
        if (shown == GameData::player->avatar)
            return false;
        player_ = GameData::player;
        return true;
    }
    const auto profile = PlayerProfiles::getProfile(player_->id, false);
    // A missing or empty profile keeps the look as it is, so a lookup without data does not reset
    // the picture.
    if (!profile || profile->isEmpty || profile->playerAvatar == player_->avatar)
        return false;
    AvatarPicture::setAvatar(*player_, profile->playerAvatar);
    return true;
}

void Avatar::showPicture()
{
    // The picture is replaced, not changed, and the new one goes in at index 0 to stay under the
    // badges.
    if (picture_)
        picture_->dispose();
    picture_ = addChildAt(make<AvatarPicture>(player_, options_.size), 0);
    invalidate();
}

ui::ObjectPtr Avatar::addBadge(const QString& symbol)
{
    const auto badge = addChild(AppAssets::getFixed(symbol));
    badge->setVisible(false);
    return badge;
}

void Avatar::updateChatBadge()
{
    if (!chatBadge_)
        return;
    // The reference is kept, not just the answer, so that a tap sees a reset made in the store
    // since the last update.
    unread_ = Chat::getNotifFrom(player_);
    chatBadge_->setVisible(hasUnreadMessages());
    invalidate();
}

void Avatar::updateMedal()
{
    if (!options_.displayMedal)
        return;
    const int medal = player_ ? PlayerProfiles::getCurrentWeekMedal(player_) : NONE;
    if (medal == medalShown_)
        return;
    // NONE matches no index and hides all three; a medal of 1 shows the second badge alone.
    for (int i = 0; i < PODIUM; ++i)
        medals_.at(i)->setVisible(i == medal);
    medalShown_ = medal;
    invalidate();
}

void Avatar::updateCrown()
{
    if (!options_.displayCrown)
        return;
    const int place = player_ ? FriendsRanking::getRankToDisplay(FriendsRanking::getRank(player_)) : NONE;
    // A ranking of one player has nobody to compare with, so the crown stays hidden whatever the
    // place.
    const bool allowed = FriendsRanking::getCount() > 1;
    // The place alone does not tell whether anything changed, because the count can cross 1 while
    // the place stays the same. The podium test must come before the lookup, which would throw for
    // -1 or 3.
    if (place == crownShown_ && isOnPodium(place) && crowns_.at(place)->isVisible() == allowed)
        return;
    for (int i = 0; i < PODIUM; ++i)
        crowns_.at(i)->setVisible(allowed && i == place);
    crownShown_ = place;
    invalidate();
}

void Avatar::updateRoamly()
{
    if (!options_.displayRoamly)
        return;
    const bool isAcquaintance = player_ && RoamlyManager::isAcquaintance(player_);
    // The button and the badge exclude each other: an acquaintance gets the button on a linked
    // avatar and the badge on any other. The badge reads the button's state, so the button is set
    // first.
    roamlyButton_->setVisible(isAcquaintance && isLinked());
    roamlyBadge_->setVisible(isAcquaintance && !roamlyButton_->isVisible());
    invalidate();
}

bool Avatar::hasUnreadMessages() const
{
    return unread_ && unread_->count > 0;
}

void Avatar::touchEnded(const display::Touch& touch)
{
    // A finger lifted outside the avatar opens nothing.
    if (globalBounds().contains(touch.position))
        ScreenReactions::get().openFromAvatar(player_, hasUnreadMessages());
}

} // namespace brivio
