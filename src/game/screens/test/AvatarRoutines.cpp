/*
 * Builds two test pages, one with the avatar editor alone in the centre and one with a grid of
 * achievement icons above a row of gauges. The grid and the gauges walk the same list of
 * backgrounds, so the colours come in the same order in all its rows.
 */
#include "game/assets/NativeArt.h"
#include "game/controls/achievement/AchievementBigIcon.h"
#include "game/controls/player/AvatarEditorDisplayer.h"
#include "game/controls/profile/ProfileStatDisplayer.h"
#include "game/model/Achievement.h"
#include "game/model/SharedAssets.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "platform/display/Image.h"

namespace brivio {

namespace {

/// Design pixels.
constexpr double GAP = 10;

void testAvatars(TestScreen& screen)
{
    screen.setClipContent(false);
    screen.setLayout(ui::AnchorLayout());
    screen.addAnchored(make<AvatarEditorDisplayer>(), ui::Anchors::centered());
}

// One picto on all the backgrounds. The icon is a local object that lives for one pass of the
// loop: it is drawn into a texture, and the image in the row shows that texture and not the icon
// itself.
Ptr<HGroup> iconRow(const QString& picto)
{
    ui::Objects icons;
    for (const QString& background : AchievementsSharedAssets::BG_CLASSNAMES) {
        Achievement achievement;
        achievement.picto = picto;
        achievement.background = background;
        AchievementBigIcon icon(achievement);
        icons.push_back(make<display::Image>(getTextureFromNativeArt(icon, App::scale)));
    }
    return ControlFactory::getHGroup(icons, {.gap = dp(GAP), .horizontalAlign = Align::Center}, Clip::Off);
}

Ptr<HGroup> gaugeRow()
{
    // The fill and the text are separate arguments, so 0.75 and "75" have to be kept in step by
    // hand.
    ui::Objects gauges;
    for (const QString& background : AchievementsSharedAssets::BG_CLASSNAMES) {
        gauges.push_back(make<ProfileStatDisplayer>(QString(), 0.75, "75", "%",
                                                    static_cast<QRgb>(AchievementsSharedAssets::getColor(background))));
    }
    return ControlFactory::getHGroup(gauges, {.gap = dp(GAP), .horizontalAlign = Align::Center}, Clip::Off);
}

void testAchievementIcons(TestScreen& screen)
{
    screen.setLayout(ui::VerticalLayout{.gap = dp(GAP), .padding = dp(GAP)});
    for (const QString& picto : AchievementsSharedAssets::PICTO_CLASSNAMES)
        screen.addChild(iconRow(picto));
    screen.addChild(gaugeRow());
}

} // namespace

TestRoutines avatarRoutines()
{
    return {{"testAvatars", testAvatars}, {"testAchievementIcons", testAchievementIcons}};
}

} // namespace brivio
