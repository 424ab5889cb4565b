#include "game/controls/player/Avatar.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/data/Chat.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GameData.h"
#include "game/data/PlayerProfiles.h"
#include "game/roamly/RoamlyManager.h"
#include "game/screens/managers/HomeScreenManager.h"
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

bool isOnPodium(int index)
{
    return index >= 0 && index < 3;
}

} // namespace

Avatar::Avatar(Ref<Player> player, const AvatarOptions& options)
    : player_(std::move(player))
    , options_(options)
{
    setSize(dp(options.size), dp(options.size));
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
    updateBadges();
}

void Avatar::initialize()
{
    showPicture();
    marks_ = add<display::Container>();
    badges_ = add<display::Container>();
    updateBadges();
    if (isLinked())
        addEventListener(display::TOUCH_ENDED, this, &Avatar::touchEnded);
    else
        setTouchable(false);
    liveAvatars().addEventListener(UPDATE, this, &Avatar::update);
}

void Avatar::draw()
{
    // The origin is in device pixels already: scaling it again leans the picture slightly up and left on large screens.
    const QPointF pivot = picture_->getContentOrigin() * App::scale;
    picture_->setPivot(pivot.x(), pivot.y());
    picture_->setPosition((dp(options_.size) - picture_->width() + pivot.x()) / 2,
                          (dp(options_.size) - picture_->height() + pivot.y()) / 2);
}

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
    if (!profile || profile->isEmpty || profile->playerAvatar == player_->avatar)
        return false;
    AvatarPicture::setAvatar(*player_, profile->playerAvatar);
    return true;
}

void Avatar::showPicture()
{
    if (picture_)
        picture_->dispose();
    picture_ = addChildAt(make<AvatarPicture>(player_, options_.size), 0);
    invalidate();
}

void Avatar::updateBadges()
{
    if (options_.displayMedal)
        showMedal(player_ ? PlayerProfiles::getCurrentWeekMedal(player_) : NONE);
    if (options_.displayCrown)
        showCrown(player_ && FriendsRanking::getCount() > 1
                      ? FriendsRanking::getRankToDisplay(FriendsRanking::getRank(player_))
                      : NONE);
    badges_->disposeAllChildren();
    if (!player_)
        return;
    if (options_.displayRoamly && RoamlyManager::isAcquaintance(player_))
        addRoamlyBadge();
    if (isLinked())
        unread_ = Chat::getNotifFrom(player_);
    if (hasUnreadMessages())
        addBadge("ChatNotificationSymbol", CHAT_NOTIFICATION_OFFSET);
}

void Avatar::addBadge(const QString& symbol, QPointF designPosition)
{
    badges_->addChild(AppAssets::getFixed(symbol))->setPosition(designPosition * App::scale);
}

// The medal and the crown change seldom, and avatars are refreshed all at once: each is replaced only when it changes.

void Avatar::showMedal(int medal)
{
    const int shown = isOnPodium(medal) ? medal : NONE;
    if (shown == medal_.index)
        return;
    replaceMark(medal_, shown, QString("AvatarMedal%1").arg(shown),
                QPointF(options_.size - MEDAL_RIGHT_OFFSET, MEDAL_TOP_OFFSET));
}

void Avatar::showCrown(int place)
{
    const int shown = isOnPodium(place) ? place : NONE;
    if (shown == crown_.index)
        return;
    replaceMark(crown_, shown, QString("AvatarCrown%1Symbol").arg(shown), CROWN_OFFSET);
}

void Avatar::replaceMark(Mark& mark, int index, const QString& symbol, QPointF designPosition)
{
    if (mark.image)
        mark.image->dispose();
    mark = {index, nullptr};
    if (index == NONE)
        return;
    mark.image = marks_->addChild(AppAssets::getFixed(symbol));
    mark.image->setPosition(designPosition * App::scale);
    invalidate();
}

void Avatar::addRoamlyBadge()
{
    const QRectF square(0, 0, dp(options_.size), dp(options_.size));
    if (!isLinked())
        return ui::place(*badges_->addChild(AppAssets::getFixed("AvatarRoamlySymbol")), square, Align::Right,
                         Align::Bottom);

    const auto button = ControlFactory::getButton({}, ButtonsTheme::ROAMLY_AVATAR_PROFILE,
                                                  [this] { RoamlyManager::openUserProfile(player_); });
    const Insets margins{0, ROAMLY_PROFILE_RIGHT_OFFSET, ROAMLY_PROFILE_BOTTOM_OFFSET, 0};
    ui::place(*badges_->addChild(button), dp(margins).shrink(square), Align::Right, Align::Bottom);
}

bool Avatar::hasUnreadMessages() const
{
    return unread_ && unread_->count > 0;
}

void Avatar::touchEnded(const display::Touch& touch)
{
    // The home screen stays in sight while the next flow's first screen waits, such as behind the offer of coins:
    // its avatars lead nowhere then.
    auto* home = ScreenManager::currentAs<HomeScreenManager>();
    if (!home || !globalBounds().contains(touch.position))
        return;
    if (hasUnreadMessages())
        home->onChat(player_);
    else
        home->onProfile(player_);
}

} // namespace brivio
