/*
 * Builds the row for a quick game and gives it a made-up face. The look is a single static shared
 * by the rows: regenAvatar() replaces it, and updateAvatar() draws it.
 */
#include "game/screens/home/HomeHeadsUpRandomGameDisplayer.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/AvatarParts.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/game/FindOpponentScreen.h"
#include "game/screens/home/HomeActions.h"

namespace brivio {

namespace {

AvatarLook& stranger()
{
    // Made on the first call and handed out by reference, so that regenAvatar() can assign to it.
    static AvatarLook look = AvatarParts::randomLook();
    return look;
}

void playQuickGame()
{
    // A default-made game tells the fee before any real one exists.
    withTickets(HeadsUpGame().getFee(), FindOpponentScreen::findQuickGameFromHome);
}

} // namespace

HomeHeadsUpRandomGameDisplayer::HomeHeadsUpRandomGameDisplayer()
{
    setTextTop(getLSMarkup("HOME_HEADSUP_RANDOM_DISPLAYER"));
    topLabel().setWordWrap(true);
    setAccessory(ControlFactory::getButton({}, ButtonsTheme::HOME_PLAY, playQuickGame));
    updateAvatar();
}

void HomeHeadsUpRandomGameDisplayer::regenAvatar()
{
    stranger() = AvatarParts::randomLook();
}

void HomeHeadsUpRandomGameDisplayer::updateAvatar()
{
    setIcon(AvatarPicture::getAvatar(stranger()));
}

} // namespace brivio
