/*
 * Follows a change of avatar from the editor's strips to the remote call and the player's record.
 * One fixture opens the editor through the settings and covers the ways to save: premium, a video,
 * a wait, or not at all. The home screen's pop-up is tested for both of its states. A second
 * fixture puts the editor and its preview straight on the stage, to check filling in, restoring,
 * tapping and dragging without the screens around them. Looks are compared as five part numbers,
 * and a strip's selection is an index that the editor's order tables turn into such a number.
 */
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/player/AvatarEditor.h"
#include "game/controls/player/AvatarEditorDisplayer.h"
#include "game/controls/player/AvatarPartSelector.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/test/TestData.h"
#include "game/service/AppService.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "platform/kits/KitControls.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Callers pick a strip by its place from the top: 0 face, 1 hair, 2 eyes, 3 mouth, 4 accessory.
// This relies on the order of the visible controls, and at() throws if fewer strips are on the
// screen.
std::vector<Ptr<AvatarPartSelector>> strips()
{
    std::vector<Ptr<AvatarPartSelector>> found;
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        if (const auto strip = std::dynamic_pointer_cast<AvatarPartSelector>(seen.control))
            found.push_back(strip);
    }
    return found;
}

/// Face, hair, eyes, mouth and accessory, as the editor shows them from the top.
struct Look {
    // of() fills these by position, so reordering them means reordering it too. The remote call
    // has its own order, which sent() takes care of.
    int face, hair, eyes, mouth, accessory;

    static Look of(const Player& player)
    {
        return {player.avatar.face, player.avatar.hair, player.avatar.eyes, player.avatar.mouth,
                player.avatar.accessory};
    }
    /// In the order of the remote call.
    [[nodiscard]] amf::Array sent() const { return {hair, face, mouth, eyes, accessory}; }
    bool operator==(const Look&) const = default;
};

class CustomizingAvatars : public Journey {
protected:
    void openEditor()
    {
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(1);
        pilot.tap(ButtonsTheme::SETTINGS);
        pilot.until(Screens::SETTINGS_SCREEN);
        pilot.wait(1);
        pilot.tap("SETTINGS_CHANGE_CUSTOM_AVATAR");
        pilot.until(Screens::CUSTOMIZE_AVATAR_SCREEN);
        pilot.wait(1);
        // Drops the calls made on the way here, so that later checks see just those made from the
        // editor.
        std::ignore = pilot.takeCalls();
    }

    /// Taps the picture right of the middle one on a strip, face 0 to accessory 4.
    void tapNextOn(int strip)
    {
        // The strip is looked up again for each tap, so no pointer outlives the editor it came
        // from.
        const QRectF box = strips().at(strip)->globalBounds();
        pilot.tap(box.center() + QPointF(dp(AvatarPartSelector::PAGE_SIZE), 0));
        // A strip reports its new selection a moment after the tap, not at once.
        pilot.wait(0.5);
    }

    /// What the five strips select after one tap on each of the hair and the eyes, from this record.
    static Look afterTappingHairAndEyes(const Player& player)
    {
        Look look = Look::of(player);
        // Hairs are numbered from 1 but indexed from 0. Hair 5 is at index 4, and the tap moves to
        // index 5. A record without hair (0) is shown as hair 1, index 0, so the tap moves to
        // index 1. Eyes are numbered from 0 and need no such shift.
        look.hair = AvatarEditor::HAIRS_ORDER.at(std::max(0, player.avatar.hair - 1) + 1);
        look.eyes = AvatarEditor::EYES_ORDER.at(player.avatar.eyes + 1);
        // The editor gives a record without a mouth the mouth 1, and that is saved even though its
        // strip was not touched.
        look.mouth = std::max(1, look.mouth);
        return look;
    }

    /// One tap on the hair and one on the eyes; what the strips then select.
    Look tapHairAndEyes()
    {
        const Look expected = afterTappingHairAndEyes(*GameData::player);
        tapNextOn(1);
        tapNextOn(2);
        return expected;
    }

    // The arguments of the last avatar call, as hair, face, mouth, eyes and accessory; empty when
    // none was sent. Taking the calls also clears them, so a second check sees just what came
    // after the first. Arguments before the last five are ignored.
    [[nodiscard]] amf::Array avatarSent()
    {
        for (const GamePilot::Call& call : pilot.takeCalls()) {
            if (call.path.section('/', 2, 3) == "UserService/setCustomAvatar")
                return amf::Array(call.args.asList().end() - 5, call.args.asList().end());
        }
        return {};
    }

    /// The home screen's pop-up of the free avatar, as the home shows it after a game.
    static void showHomeAvatarPopUp()
    {
        HomeScreenPopUp::gamePlayedBefore = true;
        HomeScreenPopUp::displayNext({}, {HomeScreenPopUp::FREE_AVATAR_CUSTOMIZATION});
    }

    // Checks both sides: the token on the game's own player, and the look on the record that the
    // caller reads.
    void expectSpentTheFreeAvatarOn(const Caller& player, const Look& look)
    {
        expectBackOnSettingsForGood();
        EXPECT_EQ(GameData::player->freeAvatarToken, 0);
        EXPECT_EQ(Look::of(*player.player()), look);
    }

    /// On a phone, with a free avatar won and videos to watch.
    Caller openEditorAsAPlayerWhoSeesVideos()
    {
        // These settings and the device have to be in place before the launch. With 0 turns to
        // play, the free avatar is won from the start.
        local.configure("TURNS_PLAYED_FOR_AVATAR", "0");
        local.configure("TURNS_PLAYED_NON_PAYING_USER", "0");
        local.configure("MINIMUM_TURNS_FOR_ADS", "0");
        useDevice(runtime::DeviceKind::Android);
        Caller ann = launchSignedIn("Ann");
        pilot.tap(kits::Phrase{"Close", "Fermer"}); // the advert of the launch
        pilot.wait(1);
        openEditor();
        return ann;
    }

    void expectBackOnSettingsForGood()
    {
        pilot.until(Screens::SETTINGS_SCREEN);
        EXPECT_FALSE(LoadingDialog::isShown());
        // Leaves time for a late change of screen to show itself. The back key must then lead
        // home, which it would not do if the editor were still underneath the settings.
        pilot.wait(1);
        pilot.key(display::Key::Back);
        pilot.until(Screens::HOME_SCREEN);
    }
};

TEST_F(CustomizingAvatars, APremiumPlayerSavesAtOnceAndKeepsTheFreeAvatar)
{
    const Caller ann = signUp("Ann");
    // The account is made premium between signing up and launching, so the game starts with it.
    local.server->setPremium("Ann", true);
    launch();
    openEditor();
    shot("customize-avatar");
    const Look expected = tapHairAndEyes();
    shot("customize-avatar-edited");
    pilot.tap("CREATE_AVATAR_SAVE_BTN");
    pilot.wait(1);
    EXPECT_EQ(avatarSent(), expected.sent());
    expectBackOnSettingsForGood();
    EXPECT_EQ(Look::of(*GameData::player), expected);
    EXPECT_EQ(Look::of(*ann.player()), expected);
    // Premium saves without spending the token, which a free player's save brings down to 0.
    EXPECT_EQ(GameData::player->freeAvatarToken, 1);
}

TEST_F(CustomizingAvatars, AFreePlayerWatchesAVideoAndSpendsTheFreeAvatar)
{
    const Caller ann = openEditorAsAPlayerWhoSeesVideos();
    const Look expected = tapHairAndEyes();
    pilot.tap("CREATE_AVATAR_SAVE_BTN");
    pilot.until("FREE_AVATAR_POPUP_TITLE");
    pilot.wait(0.5);
    shot("free-avatar-popup");
    // Closing the offer must send nothing, keep the token and take the loading dialog away, so
    // that the same edit can be saved again below.
    pilot.tap(ButtonsTheme::CLOSE_BLUE);
    pilot.wait(1);
    EXPECT_THAT(avatarSent(), IsEmpty());
    EXPECT_EQ(GameData::player->freeAvatarToken, 1);
    EXPECT_FALSE(LoadingDialog::isShown());

    pilot.tap("CREATE_AVATAR_SAVE_BTN");
    pilot.until("FREE_AVATAR_POPUP_TITLE");

    pilot.tap(ButtonsTheme::BLUE_SMALL_VIDEO);
    pilot.wait(1);
    shot("free-avatar-video");
    // The save waits for the end of the video: opening it sends nothing yet.
    EXPECT_THAT(avatarSent(), IsEmpty());
    pilot.tap(kits::Phrase{"Close", "Fermer"});
    pilot.wait(1);
    EXPECT_EQ(avatarSent(), expected.sent());
    expectSpentTheFreeAvatarOn(ann, expected);
}

TEST_F(CustomizingAvatars, ABackKeyAsTheVideoClosesLeavesTheSaveToFinish)
{
    const Caller ann = openEditorAsAPlayerWhoSeesVideos();
    const Look expected = tapHairAndEyes();
    pilot.tap("CREATE_AVATAR_SAVE_BTN");
    pilot.until("FREE_AVATAR_POPUP_TITLE");
    pilot.tap(ButtonsTheme::BLUE_SMALL_VIDEO);
    pilot.wait(1);
    // The game hears of the video's end a moment after it closes: a back key then is not an undo.
    pilot.tap(kits::Phrase{"Close", "Fermer"});
    // There is deliberately no wait before this key, because the moment between the video closing
    // and the game hearing of it is what is tested.
    pilot.key(display::Key::Back);
    EXPECT_EQ(pilot::activeScreenID(), Screens::CUSTOMIZE_AVATAR_SCREEN);
    pilot.wait(1);
    EXPECT_EQ(avatarSent(), expected.sent());
    expectSpentTheFreeAvatarOn(ann, expected);
}

/// The home's pop-up of the free avatar: a teaser that counts the turns left, then the offer once it is won.
struct AvatarOffer {
    const char* name;
    const char* turnsForAvatar;
    const char* title;
    const char* message;
    /// Where its OK leads.
    const char* screen;
};

// Inherits the editor's fixture for its helpers; the parameter supplies the turns to play, the
// texts and the screen that OK leads to.
class HomeAvatarOffers : public CustomizingAvatars, public testing::WithParamInterface<AvatarOffer> { };

INSTANTIATE_TEST_SUITE_P(CustomizingAvatars, HomeAvatarOffers,
                         testing::Values(AvatarOffer{"teaser", "3", "HOME_FREE_AVATAR_TEASER_TITLE",
                                                     "HOME_FREE_AVATAR_TEASER", Screens::HOME_SCREEN},
                                         AvatarOffer{"won", "0", "HOME_FREE_AVATAR_TITLE", "HOME_FREE_AVATAR",
                                                     Screens::CUSTOMIZE_AVATAR_SCREEN}),
                         [](const auto& run) { return run.param.name; });

TEST_P(HomeAvatarOffers, TheHomeShowsTheFreeAvatarsPopUpForTheTurnsPlayed)
{
    local.configure("TURNS_PLAYED_FOR_AVATAR", GetParam().turnsForAvatar);
    local.configure("TURNS_PLAYED_NON_PAYING_USER", "0");
    launchSignedIn("Ann");
    pilot.wait(1);
    showHomeAvatarPopUp();
    pilot.until(GetParam().title);
    EXPECT_TRUE(pilot.sees(getLS(GetParam().message, 3))) << "The turns left, for the teaser";
    pilot.wait(0.5); // the alert slides in
    shot(QString("home-free-avatar-") + GetParam().name);
    pilot.tap("STD_OK");
    pilot.until(GetParam().screen);
    pilot.wait(1);
    // The teaser's OK stays on the home screen, where the step above succeeds at once, so this is
    // what shows that the pop-up has closed.
    EXPECT_FALSE(pilot.sees(GetParam().title));
}

// Unlike the video journeys, this one sets neither the minimum of turns for adverts nor a phone,
// so the save is held back by a wait.
TEST_F(CustomizingAvatars, AFreePlayerWhoMayNotSeeAdsSavesAfterAWait)
{
    local.configure("TURNS_PLAYED_FOR_AVATAR", "0");
    local.configure("TURNS_PLAYED_NON_PAYING_USER", "0");
    launchSignedIn("Ann");
    openEditor();
    tapNextOn(4);
    // The tap has not reached the record yet, so the accessory's step of one is added by hand
    // below.
    const Look expected = Look::of(*GameData::player);
    pilot.tap("CREATE_AVATAR_SAVE_BTN");
    pilot.wait(4);
    EXPECT_TRUE(LoadingDialog::isShown());
    EXPECT_THAT(avatarSent(), IsEmpty());
    // Nothing is sent after 4 seconds and the call is there after 5.5, so the wait has to end
    // between the two.
    pilot.wait(1.5);
    Look saved = expected;
    saved.accessory = AvatarEditor::ACCESSORIES_ORDER.at(expected.accessory + 1);
    EXPECT_EQ(avatarSent(), saved.sent());
    expectBackOnSettingsForGood();
    EXPECT_EQ(GameData::player->freeAvatarToken, 0);
}

TEST_F(CustomizingAvatars, TheSaveAfterTheWaitLeavesAnOfferToRetryWithinReach)
{
    local.configure("TURNS_PLAYED_FOR_AVATAR", "0");
    local.configure("TURNS_PLAYED_NON_PAYING_USER", "0");
    launchSignedIn("Ann");
    openEditor();
    pilot.tap("CREATE_AVATAR_SAVE_BTN");
    pilot.wait(2);
    // A call that fails meanwhile holds up the save, until the player answers its offer to retry.
    pilot.setOnline(false);
    // Any call would do: its result is ignored, and it is here just to fail while the device is
    // offline.
    AppService::getGlobalRankings([](const auto&) {}, {});
    pilot.wait(4);
    ASSERT_TRUE(LoadingDialog::isShown());
    EXPECT_TRUE(pilot.sees("REQUEST_NO_INTERNET_BTN"));
    // The last pop-up is the topmost. If the loading dialog were above the offer, the player could
    // not reach the button to retry.
    EXPECT_FALSE(std::dynamic_pointer_cast<LoadingDialog>(ui::PopUps::all().back()));
    // The connection comes back before the tap, or the retry would fail as well.
    pilot.setOnline(true);
    pilot.tap("REQUEST_NO_INTERNET_BTN");
    expectBackOnSettingsForGood();
    EXPECT_EQ(GameData::player->freeAvatarToken, 0);
}

TEST_F(CustomizingAvatars, WithoutPremiumOrAFreeAvatarSavingDoesNothingAndBackUndoes)
{
    const Caller ann = launchSignedIn("Ann");
    // An avatar of zeros leaves the editor a hair and a mouth to fill in, which going back must
    // also undo.
    AvatarPicture::setAvatar(*GameData::player, {});
    openEditor();
    // The preview shows the hair and the mouth that the editor has given a record without them.
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        if (const auto preview = std::dynamic_pointer_cast<AvatarEditorDisplayer>(seen.control)) {
            EXPECT_EQ(preview->layer(AvatarParts::TYPE_HAIR)->texture(),
                      AvatarParts::get(AvatarParts::TYPE_HAIR, 1)->texture());
            EXPECT_EQ(preview->mouth(), 1);
        }
    }
    tapNextOn(1);
    tapNextOn(3);
    pilot.tap("CREATE_AVATAR_SAVE_BTN");
    // Longer than the wait after which a free avatar is saved, so a delayed save would be noticed
    // too.
    pilot.wait(6);
    EXPECT_THAT(takeMethods(), IsEmpty());
    EXPECT_EQ(pilot::activeScreenID(), Screens::CUSTOMIZE_AVATAR_SCREEN);

    pilot.key(display::Key::Back);
    pilot.until(Screens::SETTINGS_SCREEN);
    // All five parts are 0 again: the hair 1 and mouth 1 that were filled in are gone along with
    // the taps.
    EXPECT_EQ(Look::of(*GameData::player), Look{});
}

/// The editor and its preview on their own, over a made-up record.
class AvatarEditorAlone : public Journey {
protected:
    AvatarEditorAlone()
    {
        launchSignedIn();
        pilot.wait(1);
        // Hides the screen of the launch, so that the visible controls found by the tests are
        // those they add themselves.
        App::instance().activeScreen()->setVisible(false);
    }

    // Shows the editor over a new record with this look. The record is kept in the fixture because
    // the editor changes it in place, and the tests compare it before and after. Changes of hair
    // and face are noted as they are reported, such as "hair 6".
    Ptr<AvatarEditor> showEditor(const AvatarLook& look)
    {
        record = testdata::madeUpPlayer("Bob", "Bob");
        AvatarPicture::setAvatar(*record, look);
        auto editor = make<AvatarEditor>(record);
        editor->onHairChange = [this](int part) { changes << "hair " + QString::number(part); };
        editor->onFaceChange = [this](int part) { changes << "face " + QString::number(part); };
        display::stage().addChild(editor)->setWidth(410_dp);
        pilot.wait(0.5);
        return editor;
    }

    Ref<Player> record;
    QStringList changes;
};

TEST_F(AvatarEditorAlone, MissingPartsAreFilledInAndComeBackOnRestoring)
{
    const auto editor = showEditor({.hair = 0, .face = 7, .mouth = 0, .eyes = 3, .accessory = 0});
    EXPECT_EQ(record->avatar, (AvatarLook{.hair = 1, .face = 7, .mouth = 1, .eyes = 3}));
    // Face 7 is not matched by its strip, which falls back to its first picture. The record keeps
    // the 7 until the editor is asked for the updated player, which writes the 0.
    EXPECT_EQ(strips().at(0)->selectedPart(), 0);

    EXPECT_EQ(editor->getUpdatedPlayer(), record);
    EXPECT_EQ(record->avatar, (AvatarLook{.hair = 1, .face = 0, .mouth = 1, .eyes = 3}));
    editor->restoreInitialAvatar();
    // Restoring goes back to the look from before the filling in, zeros included.
    EXPECT_EQ(record->avatar, (AvatarLook{.hair = 0, .face = 7, .mouth = 0, .eyes = 3}));
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(AvatarEditorAlone, ATapOnANeighbourSelectsItAndADragIsNoTap)
{
    const auto editor = showEditor({.hair = 5});
    const auto hair = strips().at(1);
    const QPointF middle = hair->globalBounds().center();
    const QPointF next = middle + QPointF(dp(AvatarPartSelector::PAGE_SIZE), 0);

    // The middle picture is already selected, so tapping it reports nothing.
    pilot.tap(middle);
    pilot.wait(0.5);
    EXPECT_THAT(changes, IsEmpty());

    pilot.tap(next);
    // The change is reported between 0.1 and 0.3 seconds after the tap, not on the tap itself.
    pilot.wait(0.1);
    EXPECT_THAT(changes, IsEmpty());
    pilot.wait(0.2);
    EXPECT_THAT(changes, ElementsAre("hair 6"));

    changes.clear();
    // Drags two pages to the left, from the neighbour to the picture before the middle. Where the
    // strip comes to rest is not fixed, so the checks ask for a hair beyond 6 and compare the rest
    // with wherever it landed.
    pilot.drag(next, middle - QPointF(dp(AvatarPartSelector::PAGE_SIZE), 0));
    pilot.wait(1);
    ASSERT_FALSE(changes.isEmpty());
    const int landed = AvatarEditor::HAIRS_ORDER.at(hair->selectedPart());
    EXPECT_GT(landed, 6);
    EXPECT_EQ(changes.back(), "hair " + QString::number(landed));
    // The number of entries removed: 0 means that no hair was reported twice on the way.
    EXPECT_EQ(changes.removeDuplicates(), 0);
    EXPECT_EQ(editor->getUpdatedPlayer()->avatar.hair, landed);
}

TEST_F(AvatarEditorAlone, ThePreviewChangesOnlyWhatChangesAndClampsNumbers)
{
    const auto preview = display::stage().add<AvatarEditorDisplayer>();
    pilot.wait(0.1);
    const auto face = preview->layer(AvatarParts::TYPE_FACE);
    // The preview starts with face 0, so setting it again must keep the very same layer and not
    // build a new one.
    preview->setFace(0);
    EXPECT_EQ(preview->layer(AvatarParts::TYPE_FACE), face);

    // Beyond the last eyes, the number is clamped: 400 shows picture 24.
    preview->setEyes(400);
    preview->setHair(3);
    EXPECT_EQ(preview->layer(AvatarParts::TYPE_EYES)->texture(),
              AvatarParts::get(AvatarParts::TYPE_EYES, 24)->texture());
    EXPECT_EQ(preview->layer(AvatarParts::TYPE_HAIR)->texture(),
              AvatarParts::get(AvatarParts::TYPE_HAIR, 3)->texture());
    // One hair number drives two layers, the hair and the one of the background hair.
    EXPECT_EQ(preview->layer(AvatarParts::TYPE_BG_HAIR)->texture(),
              AvatarParts::get(AvatarParts::TYPE_BG_HAIR, 3)->texture());
    EXPECT_EQ(preview->hair(), 3);
}

} // namespace

} // namespace brivio
