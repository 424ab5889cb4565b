/*
 * Follows friends from an invitation to the periodic pop-up that asks them again. Invitations
 * reach FBPeriodicRequestsHandler as FRIENDS_INVITED events; it keeps those old enough whose ids
 * are not among the cached friends who play, and offers them in FBPeriodicRequestsPanel. Sending
 * from the panel pays coins and closes it, after which the display date holds the next pop-up back
 * for an interval. The tests move the clock to the edges of both intervals.
 */
#include "game/App.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/FBPeriodicRequestsPanel.h"
#include "game/controls/social/FBPeriodicRequestsHandler.h"
#include "game/event/AppEvent.h"
#include "game/social/Social.h"
#include "game/support/GameFixture.h"
#include "game/support/Outside.h"
#include "platform/display/Container.h"
#include "platform/kits/SocialKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, as the configuration wants it; wait takes milliseconds, hence the factors of 1000
// below.
constexpr int INTERVAL = 100;

/// Ann, on Facebook, who invited friends some time ago.
class PeriodicRequests : public GameFixture {
protected:
    PeriodicRequests()
    {
        // The handler is set up before any test calls invite, which does nothing but dispatch the
        // event.
        FBPeriodicRequestsHandler::init();
        configure("FB_PERIODIC_REQUESTS_INTERVAL_SECS", INTERVAL);
        configure("FB_PERIODIC_REQUEST_COINS_REWARD", 20);
        ann->fbID = "f-ann";
        signIn(ann);
        Social::init();
        kits::SocialKit::instance().setSession("token", 0);
    }

    static void invite(const QStringList& ids, const QString& type = FriendsInvitedEventType::INVITATION)
    {
        App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {ids, type});
    }

    /// The texts of the labels under the object.
    static QStringList texts(const display::Ptr<display::Object>& root)
    {
        QStringList found;
        if (const auto label = std::dynamic_pointer_cast<ui::Label>(root))
            found << label->text();
        // Walks the tree depth first, so a label's own text comes before those of its children. A
        // null root matches neither cast and gives an empty list.
        if (const auto* container = dynamic_cast<const display::Container*>(root.get())) {
            for (const auto& child : display::Container::Children(container->children()))
                found << texts(child);
        }
        return found;
    }
};

TEST_F(PeriodicRequests, InvitedFriendsComeDueAfterTheInterval)
{
    invite({"f-bob"});
    // One millisecond separates bob's invitation from the others, so that the two checks below
    // fall on either side of cat's limit.
    wait(1);
    invite({"f-cat", "f-dan"});
    // Ticket events carry friends too, but eve must not become a target through them.
    for (const auto* type : {FriendsInvitedEventType::TICKET_ASKED, FriendsInvitedEventType::TICKET_SENT,
                             FriendsInvitedEventType::TICKET_RECEIVED})
        invite({"f-eve"}, type);
    Cache::fbFriends.put({{{"id", "f-dan"}}});

    // Bob's invitation is now exactly 100,000 ms old and due, while cat's is 99,999 ms old and is
    // not.
    wait(INTERVAL * 1000 - 1);
    EXPECT_THAT(FBPeriodicRequestsHandler::targets(), ElementsAre("f-bob"));
    wait(1);
    EXPECT_THAT(FBPeriodicRequestsHandler::targets(), ElementsAre("f-bob", "f-cat")) << "Dan plays now";
    EXPECT_TRUE(FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert());

    ann->fbID.reset();
    EXPECT_FALSE(FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert());
}

TEST_F(PeriodicRequests, ASentRequestPaysWhateverItReportsAndWaitsAnInterval)
{
    invite({"f-bob"});
    wait(INTERVAL * 1000);
    Cache::fbFriends.put({});
    const int coins = ann->coins;
    FBPeriodicRequestsHandler::showPeriodicRequestsAlert([this] { outcomes << "done"; });
    ASSERT_TRUE(FBPeriodicRequestsPanel::isShown());
    EXPECT_FALSE(FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert());

    // The scripted outcome names no recipients, and the reward is paid all the same.
    kits::SocialKit::instance().script({});
    const auto panel = ui::PopUps::all().back();
    const auto* container = dynamic_cast<const display::Container*>(panel.get());
    for (const auto& child : display::Container::Children(container->children())) {
        // The send button is recognised by its label, which shows the configured reward of 20.
        if (const auto button = std::dynamic_pointer_cast<ui::Button>(child); button && button->label() == "+20")
            button->trigger();
    }
    animate(0.1);
    EXPECT_THAT(outcomes, ElementsAre("done"));
    EXPECT_EQ(ann->coins, coins + 20);
    EXPECT_EQ(backend.call().method, "AppService/giveRewardForPeriodicFBRequest");
    EXPECT_FALSE(FBPeriodicRequestsPanel::isShown());

    // This wait is 99,001 ms, which rounds up to 100 seconds and so meets the interval. The age of
    // an invitation is stricter: 99,999 ms was not enough above.
    wait((INTERVAL - 1) * 1000 + 1);
    EXPECT_TRUE(FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert()) << "The elapsed time is rounded up";
}

TEST_F(PeriodicRequests, AQueuedPopUpWhoseFriendsHaveComeEndsAtOnce)
{
    invite({"f-bob"});
    wait(INTERVAL * 1000);
    EXPECT_TRUE(FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert());
    // Bob starts to play between the check and the display, which leaves nobody to ask. The
    // callback must still run, or whatever waits for the pop-up would never go on, and the display
    // date stays as it was because nothing was shown.
    Cache::fbFriends.put({{{"id", "f-bob"}}});
    const OptionalDate displayed = Cache::lastPeriodicRequestsDisplayDate.get();
    FBPeriodicRequestsHandler::showPeriodicRequestsAlert([this] { outcomes << "done"; });
    EXPECT_THAT(outcomes, ElementsAre("done"));
    EXPECT_FALSE(FBPeriodicRequestsPanel::isShown());
    EXPECT_EQ(Cache::lastPeriodicRequestsDisplayDate.get(), displayed);
}

TEST_F(PeriodicRequests, AFriendsNameIsShownAsTextAndTheOthersAreCounted)
{
    Cache::fbFriends.put({{{"id", "f-bob"}, {"first_name", "<b>Bob"}, {"last_name", "&Co"}}});
    // Of the five ids only the first has a cached name; the other four are summed up in one text.
    FBPeriodicRequestsPanel::show({"f-bob", "f-2", "f-3", "f-4", "f-5"}, 20, {}, {});
    const auto panel = ui::PopUps::all().back();
    // Validated by hand before its labels are read, as no frame has run since the panel was shown.
    panel->shared<ui::Control>()->validate();
    const QStringList shown = texts(panel);
    EXPECT_TRUE(shown.contains("&lt;b&gt;Bob &amp;Co")) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.contains("FB_PERIODIC_REQUEST_MORE")) << "No texts are loaded, so the key stands for 4";
    FBPeriodicRequestsPanel::hide();
}

} // namespace

} // namespace brivio
