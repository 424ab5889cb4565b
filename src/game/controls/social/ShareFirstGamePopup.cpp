/*
 * Notices the player's first turn when it opens a random heads-up, remembers that in a flag, and
 * later shows an alert that invites to share. The listener set up by init has to be in place
 * before that turn is played. canShowPopUp uses up the flag, so a caller that gets true should go
 * on to show.
 */
#include "game/controls/social/ShareFirstGamePopup.h"

#include "game/App.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/controls/social/Share.h"
#include "game/data/AchievementsProgress.h"
#include "game/event/AppEvent.h"
#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/StatCriteria.h"
#include "game/theme/ButtonsTheme.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonGroup.h"

namespace brivio {

namespace {

constexpr AvatarLook SHARER{.hair = 12, .face = 0, .mouth = 4, .eyes = 7, .accessory = 9};

// Set by onTurnPlayed and cleared by canShowPopUp. It lives in memory alone, so a restart before
// the popup loses the invitation.
bool showInvitationPopup = false;

void onTurnPlayed(const Ref<Turn>& turn)
{
    if (!std::dynamic_pointer_cast<HeadsUpTurn>(turn))
        return;
    const auto game = std::dynamic_pointer_cast<HeadsUpGame>(turn->getGame());
    // A game of one player is a random game that waits for its opponent. The turn is counted after this event.
    if (game && game->players.size() == 1 && AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS) == 0)
        showInvitationPopup = true;
}

} // namespace

void ShareFirstGamePopup::init()
{
    App::addEventListener(AppEvent::TURN_PLAYED, onTurnPlayed);
}

bool ShareFirstGamePopup::canShowPopUp()
{
    // Reads and clears in one step: after a qualifying turn the first call gives true and the
    // second false.
    return std::exchange(showInvitationPopup, false);
}

void ShareFirstGamePopup::show(Callback onComplete)
{
    // The alert's footer will hold the share button, whose callback holds this pointer. Being
    // weak, it keeps the alert from owning itself, and hiding does nothing once the alert is gone.
    const auto alert = std::make_shared<std::weak_ptr<AlertCustom>>();
    const auto hide = [alert] {
        if (const auto shown = alert->lock())
            shown->hide();
    };
    *alert = AlertBlue::show(getLSMarkup("SHARE_FIRST_GAME_ALERT_CONTENT"),
                             {
                                 .title = getLS("SHARE_FIRST_GAME_ALERT_TITLE"),
                                 .buttons = okButton(),
                                 .showCloseButton = true,
                                 .onCloseButtonTriggered = onComplete,
                                 .icon = AvatarPicture::getAvatar(SHARER),
                                 .closeOnFooterButtonTriggered = false,
                             });

    const auto share = Share::getShareAppButton(true,
                                                {
                                                    .onSuccess =
                                                        [hide, onComplete] {
                                                            callIfSet(onComplete);
                                                            hide();
                                                        },
                                                    .label = "SHARE_DEFAULT_BTN",
                                                    .style = ButtonsTheme::GREEN_BIG,
                                                });
    ui::ButtonGroup& footer = alert->lock()->getFooterButtonGroup();
    // The alert's stock button serves as a template: its width and position are copied to the
    // share button, so it has to be measured before it is disposed of.
    const ui::Ptr<ui::Button> ok = footer.buttons().at(0);
    share->setWidth(ok->width());
    share->setX(ok->x());
    footer.addChild(share);
    ok->dispose();
}

} // namespace brivio
