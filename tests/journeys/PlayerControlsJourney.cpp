/*
 * Checks the controls that show a player: avatars, the header row, chat rows and downloaded
 * pictures. The tests put them on a bare stage over a signed-in session, change the shared stores
 * behind them (rankings, chat counts, profiles, coins, tickets), then have the controls refresh
 * and look at what they draw. Avatars take up such changes when they are all told to update, so
 * the stores must be filled first. What is drawn is recognised by comparing textures in the tree
 * of display objects, and a few tests compare the objects' addresses to prove that nothing was
 * rebuilt.
 */
#include "game/assets/Assets.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/controls/chat/ChatMessageDescriptor.h"
#include "game/controls/chat/ChatMessageSender.h"
#include "game/controls/player/AvatarFacebookPicture.h"
#include "game/controls/player/AvatarParts.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/controls/player/FacebookAvatars.h"
#include "game/controls/player/PlayerDescriptor.h"
#include "game/controls/player/TicketsCountDown.h"
#include "game/data/Chat.h"
#include "game/data/FriendsRanking.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/Tickets.h"
#include "game/localization/getLS.h"
#include "game/model/RoamlyUser.h"
#include "game/model/Week.h"
#include "game/screens/test/TestData.h"
#include "game/theme/ButtonsTheme.h"
#include "game/utils/BitmapUtils.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Logger.h"
#include "platform/ui/Navigator.h"

namespace brivio {

namespace {

/// The controls that show players, in a column that takes the home screen's place.
class PlayerControls : public Journey {
protected:
    // The home screen is hidden, not closed: it remains the active screen, from which a tap on an
    // avatar can still navigate.
    PlayerControls()
    {
        launchSignedIn();
        pilot.wait(1);
        App::instance().activeScreen()->setVisible(false);
        column = display::stage().add<ui::Group>(ui::VerticalLayout{.gap = 10_dp});
        column->setSize(display::stage().size());
    }

    // Searches the object and what lies beneath it for a visible image with the symbol's texture.
    // A hidden parent hides its whole branch, even if the children are themselves marked visible.
    [[nodiscard]] static bool shows(const display::Object& object, const QString& symbol)
    {
        if (!object.isVisible())
            return false;
        if (const auto* image = dynamic_cast<const display::Image*>(&object))
            return image->texture() == AppAssets::getFixed(symbol)->texture();
        const auto* container = dynamic_cast<const display::Container*>(&object);
        return container
            && std::ranges::any_of(container->children(), [&](const auto& child) { return shows(*child, symbol); });
    }

    // Walks the tree as shows() does, but hands back the image itself, so that a test can tell
    // whether an update kept the same object. Null means that no visible image has the texture.
    [[nodiscard]] static const display::Object* find(const display::Object& object, const QString& symbol)
    {
        if (!object.isVisible())
            return nullptr;
        if (const auto* image = dynamic_cast<const display::Image*>(&object))
            return image->texture() == AppAssets::getFixed(symbol)->texture() ? image : nullptr;
        if (const auto* container = dynamic_cast<const display::Container*>(&object)) {
            for (const auto& child : container->children()) {
                if (const auto* found = find(*child, symbol))
                    return found;
            }
        }
        return nullptr;
    }

    // The name doubles as the id, and the look is random, so tests that expect a certain part must
    // set it themselves.
    [[nodiscard]] static Ref<Player> rated(const QString& name, int rating)
    {
        auto player = testdata::madeUpPlayer(name, name);
        player->eloRating = rating;
        AvatarPicture::setRandomAvatarForPlayer(*player);
        return player;
    }

    /// The medal of this week's cup, in the player's summary.
    static Ref<PlayerProfileResult> giveWeekMedal(const Ref<Player>& player, int medal)
    {
        // The medal counts for the current week, so the profile carries that week's start by the
        // server's clock. The profile is returned because a test may later change the medal on
        // this same object.
        const auto profile = make<PlayerProfileResult>();
        profile->playerId = player->id;
        profile->isEmpty = true;
        profile->tournamentWeek = Week::getStart(ServerDate::get());
        profile->tournamentWeekMedal = medal;
        PlayerProfiles::updateProfile(profile);
        return profile;
    }

    // Tests add their controls here, one below the other with a gap of 10 dp.
    Ptr<ui::Group> column;
};

TEST_F(PlayerControls, AnyFiveNumbersMakeAPicture)
{
    using enum AvatarParts::Type;
    std::vector<int> counts;
    for (const auto type : {TYPE_BG_HAIR, TYPE_FACE, TYPE_MOUTH, TYPE_EYES, TYPE_HAIR, TYPE_ACCESSORY})
        counts.push_back(AvatarParts::getNumberOfParts(type));
    // The numbers of pictures per part, which the limits below rest on.
    EXPECT_THAT(counts, testing::ElementsAre(93, 4, 32, 25, 93, 24));

    // Numbers outside the range, even the -1, come out as the last picture of a part. For hair,
    // face and eyes its number equals the count, as in 93 of 93; for mouth and accessory it is one
    // lower, 31 of 32 and 23 of 24.
    const auto clamped = AvatarPicture::getAvatar({500, -1, 40, 30, 99});
    for (const char* symbol :
         {"AvatarBgHair93", "AvatarFace4", "AvatarMouth31", "AvatarEyes25", "AvatarHair93", "AvatarAccessory23"})
        EXPECT_TRUE(shows(*clamped, symbol)) << symbol;
    // Here the number passed is one less than the picture's: 27 gives picture 28.
    EXPECT_TRUE(shows(*AvatarParts::getCompleteHair(27), "AvatarHair28"));
    // The content's origin depends on the look: the same size of 100 with hair 6 starts further
    // left and higher, at negative offsets.
    EXPECT_EQ(make<AvatarPicture>(AvatarLook{}, 100)->getContentOrigin(), QPointF(6.3_dp, 21.3_dp));
    EXPECT_EQ(make<AvatarPicture>(AvatarLook{.hair = 6}, 100)->getContentOrigin(), QPointF(-3.5_dp, -0.9_dp));
    // Without a look there is still a picture, the one for nobody.
    EXPECT_TRUE(shows(*make<AvatarPicture>(nullptr, 80), "NobodyAvatarPicture"));
}

TEST_F(PlayerControls, AvatarsFollowTheStoresAndLeadToTheChatOrTheProfile)
{
    // Bob ties with the local player, and Cy lies far below both, which decides the crowns further
    // down.
    const auto bob = rated("Bob", GameData::player->eloRating);
    const auto cy = rated("Cy", 100);
    const auto row = column->add<ui::Group>(ui::HorizontalLayout{.gap = 40_dp, .padding = 30_dp});
    const auto own = row->add<Avatar>(GameData::player);
    const auto linked = row->add<Avatar>(bob, AvatarOptions{.linkToProfile = true});
    const auto third = row->add<Avatar>(cy);
    // An avatar without a player stands in the row too, so that the update of all avatars has to
    // cope with it.
    row->add<Avatar>(nullptr);
    pilot.nextFrame();
    // No crown yet: the rankings have not been filled.
    EXPECT_FALSE(shows(*own, "AvatarCrown0Symbol"));

    // From here to the update, the stores change one after another while the avatars still show
    // the old state.
    FriendsRanking::setFriendsProfiles({bob->toFriendData(), cy->toFriendData()});
    const auto unread = make<ChatNotifCount>();
    unread->player = GameData::player;
    unread->opponent = bob;
    unread->count = 2;
    Chat::updateNotifs({unread});
    const auto profile = make<PlayerProfileResult>();
    profile->playerId = cy->id;
    profile->playerAvatar.hair = 12;
    PlayerProfiles::updateProfile(profile);
    GameData::player->avatar.mouth = 5;
    FriendsRanking::updateRankings();
    Avatar::updateAllAvatars();
    pilot.nextFrame();
    shot("avatars");
    // Equal ratings share a place: both leaders wear crown 0, and Cy, with two players ahead,
    // wears crown 2 rather than 1.
    EXPECT_TRUE(shows(*own, "AvatarMouth5") && shows(*own, "AvatarCrown0Symbol"));
    EXPECT_TRUE(shows(*linked, "ChatNotificationSymbol") && shows(*linked, "AvatarCrown0Symbol"));
    EXPECT_TRUE(shows(*third, "AvatarHair12") && shows(*third, "AvatarCrown2Symbol"));
    // The update also writes the look from the stored profile into the player object itself.
    EXPECT_EQ(cy->avatar.hair, 12);

    const QPointF face = linked->globalBounds().center();
    // A drag that starts on the face and ends 200 pixels lower must not count as a tap, so the
    // home screen stays.
    pilot.drag(face, face + QPointF(0, 200));
    pilot.wait(1);
    EXPECT_TRUE(pilot.sees(Screens::HOME_SCREEN));
    // Bob has unread messages, so this tap leads to the chat although the avatar is linked to the
    // profile.
    pilot.tap(face);
    pilot.until(Screens::CHAT_SCREEN);
    // Once read, the messages leave every avatar of that player, and the next tap opens the profile.
    pilot.wait(1);
    EXPECT_EQ(Chat::getNotifFrom(bob)->count, 0);
    EXPECT_FALSE(shows(*linked, "ChatNotificationSymbol"));
    EXPECT_TRUE(shows(*linked, "AvatarCrown0Symbol"));
}

TEST_F(PlayerControls, AnAvatarKeepsItsMedalAndCrownUntilTheyChange)
{
    // Ten points ahead of the local player, Bob comes first and gets crown 0; at ten points
    // behind, later on, he drops to crown 1.
    const auto bob = rated("Bob", GameData::player->eloRating + 10);
    const auto avatar = column->add<Avatar>(bob);
    FriendsRanking::setFriendsProfiles({bob->toFriendData()});
    FriendsRanking::updateRankings();
    const auto profile = giveWeekMedal(bob, 1);
    Avatar::updateAllAvatars();
    pilot.nextFrame();
    const auto* medal = find(*avatar, "AvatarMedal1");
    const auto* crown = find(*avatar, "AvatarCrown0Symbol");
    ASSERT_TRUE(medal && crown);

    // Nothing has changed since the last update, so the very same images must still be there.
    // Comparing addresses catches an avatar that swaps them for equal ones.
    Avatar::updateAllAvatars();
    EXPECT_EQ(find(*avatar, "AvatarMedal1"), medal);
    EXPECT_EQ(find(*avatar, "AvatarCrown0Symbol"), crown);

    // The store holds this same profile object, so changing it here is enough for the medal.
    profile->tournamentWeekMedal = 2;
    bob->eloRating = GameData::player->eloRating - 10;
    // The ranking works on data made from the player, so a new rating has to be handed over again
    // before the rankings are computed.
    FriendsRanking::setFriendsProfiles({bob->toFriendData()});
    FriendsRanking::updateRankings();
    Avatar::updateAllAvatars();
    EXPECT_TRUE(find(*avatar, "AvatarMedal2") && find(*avatar, "AvatarCrown1Symbol"));
    EXPECT_FALSE(find(*avatar, "AvatarMedal1") || find(*avatar, "AvatarCrown0Symbol"));
}

TEST_F(PlayerControls, EveryCrownLiesAboveEveryMedal)
{
    // The crown is won before the medal: the order in which they came does not decide which lies on top.
    const auto bob = rated("Bob", GameData::player->eloRating + 10);
    const auto avatar = column->add<Avatar>(bob);
    FriendsRanking::setFriendsProfiles({bob->toFriendData()});
    FriendsRanking::updateRankings();
    Avatar::updateAllAvatars();
    giveWeekMedal(bob, 2);
    Avatar::updateAllAvatars();
    pilot.nextFrame();
    // Finds the position of the avatar's direct child that holds the symbol, however deep inside.
    // Later children are drawn over earlier ones, so a lower index lies further down.
    const auto indexOf = [&](const QString& symbol) {
        const auto& children = avatar->children();
        return std::ranges::find_if(children, [&](const auto& child) { return find(*child, symbol); })
            - children.begin();
    };
    EXPECT_LT(indexOf("AvatarMedal2"), indexOf("AvatarCrown0Symbol"));
}

TEST_F(PlayerControls, TheHeaderRowFollowsCoinsAndTickets)
{
    const auto row = column->add<PlayerDescriptor>();
    pilot.nextFrame();
    const auto countDown = std::dynamic_pointer_cast<TicketsCountDown>(row->ticketsDisplayer()->children().front());
    // With the tickets at their maximum there is nothing to count down to.
    EXPECT_FALSE(countDown->isVisible());

    // Brings the balance to exactly 12345, whatever the account started with.
    GameData::addCoins(12345 - GameData::player->coins);
    // Leaves one ticket fewer than regeneration fills up to, which starts a cycle. With 8 tickets
    // and a maximum of 5, this would use 4 and leave 4.
    GameData::consumeTickets(GameData::getAvailableTickets() - Tickets::getMaxRegenTickets() + 1);
    pilot.until("12.3K");
    EXPECT_TRUE(pilot.sees("#1"));
    FriendsRanking::setFriendsProfiles({rated("Bob", 3000)->toFriendData()});
    FriendsRanking::updateRankings();
    // The rank is refreshed by this call, after the rankings have taken in Bob, whose 3000 puts
    // him ahead.
    row->updateAvatarAndRank();
    pilot.until("#2");
    shot("header-row");
    // Moves the clock to 61.5 s before the end of the cycle, so that the countdown reads 1 minute
    // and 1 second, with half a second to spare for the frame.
    sandbox.advance(*Tickets::getNextRegenCycleEnd() - ServerDate::get() - Millis(61500));
    pilot.nextFrame();
    EXPECT_TRUE(countDown->isVisible());
    EXPECT_EQ(countDown->minutesSection().value(), 1);
    EXPECT_EQ(countDown->secondsSection().value(), 1);
    // 63 s is more than the 61.5 s left, so the cycle ends, the missing ticket returns and the
    // countdown hides.
    sandbox.advance(Millis(63000));
    pilot.nextFrame();
    EXPECT_FALSE(countDown->isVisible());
    EXPECT_EQ(row->ticketsDisplayer()->assetValue(), Tickets::getMaxRegenTickets());

    const auto& coins = row->coinsDisplayer();
    const int objectsOnStage = display::stage().numChildren();
    // With automatic updates off, the row keeps showing 12345 while the real balance falls by 345,
    // which lets the animation run first.
    coins->setAutoUpdate(false);
    coins->spendCoins();
    GameData::spendCoins(345);
    EXPECT_EQ(coins->assetValue(), 12345);
    // The spending animation puts one object directly on the stage; it is gone again half a second
    // later.
    EXPECT_EQ(display::stage().numChildren(), objectsOnStage + 1);
    coins->setAutoUpdate(true);
    pilot.wait(0.5);
    // Switched on again, the row catches up with the balance: 12345 - 345 = 12000.
    EXPECT_EQ(coins->assetValue(), 12000);
    EXPECT_EQ(display::stage().numChildren(), objectsOnStage);
}

TEST_F(PlayerControls, ChatRowsShowMessagesAsTheyWereTyped)
{
    const auto bob = rated("Bob", 1500);
    // Without a turn the row is a plain message; with one it is about a game and gets a title. Bob
    // is the other side of the conversation in each row, whoever wrote the message.
    const auto addRow = [&](const Ref<Player>& from, const QString& text, const Ref<Turn>& turn = {}) {
        return column->add<ChatMessageDescriptor>(make<ChatMessage>(from, nullptr, text, ServerDate::get(), turn), bob);
    };
    const auto game = testdata::genHeadsUp({GameData::player, bob});
    // The made-up game is given a fixed result, since the title awaited below is the one for a
    // game lost to Bob.
    game->isDraw = false;
    game->winner = bob;
    const auto brief = addRow(bob, "Hi");
    // 138 characters do not fit on one line, so the row must grow, but by no more than 50 dp over
    // the short one.
    const auto wordy = addRow(GameData::player, QString("Knowledge is knowing that a lemon is a fruit. ").repeated(3));
    addRow(GameData::player, "Well played!", game->turns[0]);
    const auto sender = column->add<ChatMessageSender>(
        ChatSenderOptions{.onSend = [&](const QString& text) { addRow(bob, text); }, .displayBackground = true});
    pilot.until(getLS("CHAT_MESSAGE_TITLE_LOST", "Bob", game->theme->name));
    EXPECT_GT(wordy->height(), brief->height());
    EXPECT_LE(wordy->height(), brief->height() + 50_dp);

    pilot.tap("CHAT_MESSAGE_SENDER_PROMPT");
    // The tags must show up as characters in the row, not turn the word bold.
    pilot.type("<b>Déjà</b> 5€");
    sender->disableSendBtn(1);
    EXPECT_FALSE(pilot.find(ButtonsTheme::CHAT_SENDER)->control->isEnabled());
    pilot.tap("CHAT_MESSAGE_SENDER_BTN");
    // The prompt returns when the field is empty again, which tells that the message has left it.
    pilot.until("CHAT_MESSAGE_SENDER_PROMPT");
    EXPECT_TRUE(pilot.sees("<b>Déjà</b> 5"));
    shot("chat-rows");
}

TEST_F(PlayerControls, AProfilePictureIsDownloadedOnceAndGivenUpAfterFiveTries)
{
    const auto row = column->add<ui::Group>(ui::HorizontalLayout{.gap = 20_dp, .padding = 20_dp});
    const auto addPicture = [&](const QString& fbId, const QString& url = {}) {
        const auto player = make<Player>();
        player->fbID = fbId;
        return row->add<AvatarFacebookPicture>(player, url, Avatar::DEFAULT_SIZE);
    };
    // Takes the calls recorded so far, so each count covers what happened since the one before.
    const auto downloads = [this] {
        return std::ranges::count_if(pilot.takeCalls(),
                                     [](const auto& call) { return call.path.contains("/picture"); });
    };
    const auto first = addPicture("1001");
    // Drawn before the download can finish, this is the placeholder that the later pictures are
    // compared with.
    const QImage silhouette = drawToBitmapData(*first);
    // The same id with another address, and a picture disposed of while it waits, must neither
    // start a download of their own nor disturb the first.
    addPicture("1001", "file:///etc/passwd");
    addPicture("1001")->dispose();
    pilot.wait(1);
    EXPECT_NE(drawToBitmapData(*first), silhouette);
    // A picture made after the download has its image at once, without a wait.
    EXPECT_NE(drawToBitmapData(*addPicture("1001")), silhouette);
    EXPECT_EQ(downloads(), 1);

    // The calls are lost for the first 15 s and get through after that. Three calls in all are
    // enough for the picture to arrive, so a lost one is tried again.
    pilot.loseCallsTo("1002/picture");
    const auto late = addPicture("1002");
    pilot.wait(15);
    pilot.loseCallsTo({});
    pilot.wait(6);
    EXPECT_NE(drawToBitmapData(*late), silhouette);
    EXPECT_EQ(downloads(), 3);

    // Were the id not one segment of the path, this would be somebody's picture.
    const auto never = addPicture("1003/picture?");
    // A minute is time enough to use up the tries. The second picture with this id then adds no
    // call, as the count below shows: giving up holds for the id, not for one control.
    pilot.wait(60);
    addPicture("1003/picture?");
    shot("profile-pictures");
    EXPECT_EQ(drawToBitmapData(*never), silhouette);
    EXPECT_EQ(downloads(), AvatarLoader::MAX_RETRIES);
}

/// The nearby-profile button of a linked avatar, over the home screen.
class NearbyAvatar : public Journey {
protected:
    // The device and the setting have to be in place before the launch for the nearby button to be
    // available.
    NearbyAvatar()
    {
        useDevice(runtime::DeviceKind::Android);
        local.configure("ENABLE_ROAMLY_ANDROID", "\"true\"");
        launchSignedIn();
        pilot.wait(1);
        // The advert that greets a returning player on this device.
        if (pilot.sees("Close")) {
            pilot.tap("Close");
            pilot.wait(1);
        }
        App::instance().activeScreen()->setVisible(false);
    }
};

// Counts the openings of a nearby profile by the line each one logs; other entries are ignored.
class OpenedNearbyProfiles : public runtime::LogTarget {
public:
    void log(const runtime::LogEntry& entry) override
    {
        if (entry.message.startsWith("Opening Roamly profile of"))
            ++count;
    }
    int count = 0;
};

TEST_F(NearbyAvatar, AnUpdateOfEveryAvatarDuringATouchLeavesTheNearbyButtonToCountTheTap)
{
    // Static and shared, so that the target outlives the test that hands it to the logger.
    static const auto opened = std::make_shared<OpenedNearbyProfiles>();
    runtime::Logger::addTarget(opened);
    opened->count = 0;
    const auto bob = testdata::madeUpPlayer("Bob", "Bob");
    // An acquaintance with Bob's id in the cache is what gives his avatar the nearby button.
    const auto met = make<RoamlyUser>();
    met->id = bob->id;
    Cache::acquaintances.put({met});
    const auto avatar = display::stage().add<Avatar>(bob, AvatarOptions{.linkToProfile = true});
    avatar->setPosition(200_dp, 200_dp);
    pilot.nextFrame();
    const ui::ControlPtr button = avatar->roamlyButton();
    ASSERT_TRUE(button && button->isVisible());

    const QPointF point = button->globalBounds().center();
    // The touch is sent in two halves, because the update has to happen between press and release,
    // which a plain tap leaves no room for.
    display::stage().input().touchBegan(point);
    pilot.nextFrame();
    Avatar::updateAllAvatars();
    pilot.nextFrame();
    // The button must be the same object: a new one in its place would not have seen the press,
    // and the release would not make a tap.
    EXPECT_EQ(avatar->roamlyButton(), button);
    display::stage().input().touchEnded(point);
    pilot.wait(0.5);
    EXPECT_EQ(opened->count, 1);
}

} // namespace

} // namespace brivio
