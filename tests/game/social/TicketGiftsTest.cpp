/*
 * Follows ticket gifts and ticket requests between Facebook friends from the inbox, through the
 * caches, to the pop-ups where they are sent, accepted or dismissed. A friend has two ids: the
 * Facebook id, such as f-bob, appears in requests and dialogs, while the player id, such as bob,
 * appears in request data and backend calls. A test fills the caches or answers the inbox, scripts
 * the outcome of a dialog before the press that opens it, and lets animations run before it checks
 * caches, callbacks and backend calls.
 */
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/social/ticketrequest/popups/FbReceiveTicketPopup.h"
#include "game/controls/social/ticketrequest/popups/FbTicketSelectors.h"
#include "game/data/Friends.h"
#include "game/event/AppEvent.h"
#include "game/model/FriendData.h"
#include "game/social/Social.h"
#include "game/support/GameFixture.h"
#include "game/support/Outside.h"
#include "game/theme/ButtonsTheme.h"
#include "platform/amf/Json.h"
#include "platform/display/Container.h"
#include "platform/kits/SocialKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

using kits::SocialKit;
using testing::ElementsAre;
using testing::IsEmpty;

// Links a Facebook id to a player id. A sender without such a link, like Dan, does not count as a
// playing friend.
Ref<FriendData> playingFriend(const QString& fbId, const QString& playerId)
{
    auto data = make<FriendData>();
    data->fbId = fbId;
    data->playerId = playerId;
    return data;
}

amf::Map request(const QString& id, const QString& from, const QString& data)
{
    amf::Map object{{"id", id}, {"from", amf::Map{{"id", from}}}};
    // An empty argument leaves the key out altogether, which gives a request without data rather
    // than one with an empty string.
    if (!data.isEmpty())
        object["data"] = data;
    return object;
}

/// Ann with a Facebook session, two friends who play (Bob and Cat) and one who does not (Dan).
class TicketGifts : public GameFixture {
protected:
    TicketGifts()
    {
        configure("ACTIVATE_SOCIAL_TICKET", "true");
        // With Ann's 8 tickets this cap leaves room for two gifts. The tests below rely on that: a
        // load keeps two, accepting gifts ends at 10, and adding 2 by hand leaves no room.
        configure("TICKETS_RECEIVED_BALANCE_MAX", 10);
        configure("ENABLE_HOME_BANNER", "false");
        // The delay counts in minutes, so 60 is the 3,600,000 ms that the batch test waits.
        configure("SEND_TICKET_POPUP_DELAY_BEFORE_SHOW_AGAIN", 60);
        ann->tickets = 8;
        signIn(ann);
        Social::init();
        kit.setSession("token", 0);
        Cache::fbFriends.put({friendObject("f-bob", "Bob", "Keita"), friendObject("f-cat", "Cat", "Roux")});
        // Dan is merely invitable: he can be picked as a recipient, but with no playing data his
        // own requests are left alone.
        Cache::fbInvitableFriends.put({{{"id", "f-dan"}, {"name", "Dan Moreau"}}});
        Cache::fbPlayingFriendsData.put({playingFriend("f-bob", "bob"), playingFriend("f-cat", "cat")});
    }

    static amf::Map friendObject(const QString& id, const QString& first, const QString& last)
    {
        return {{"id", id}, {"first_name", first}, {"last_name", last}};
    }

    /// Answers the read of the inbox, which must be the latest exchange.
    void answerInbox(const amf::Array& requests)
    {
        // A failed assertion leaves this helper but not the test that called it, so later
        // expectations may fail as well.
        ASSERT_TRUE(sandbox.network->exchanges.back().request.url.contains("/graph//me/apprequests"));
        backend.respond({.status = 200, .body = amf::toJson(amf::Map{{"data", requests}})});
    }

    [[nodiscard]] QStringList deletions() const
    {
        QStringList paths;
        for (const auto& exchange : sandbox.network->exchanges) {
            // Keeps the part between the graph root and the query, in the order sent. The id stays
            // escaped as in the address, so "g/3" reads "g%2F3" and its slash cannot split the
            // path.
            if (exchange.request.method == "DELETE")
                paths << exchange.request.url.section("/graph//", 1).section('?', 0, 0);
        }
        return paths;
    }

    [[nodiscard]] static QStringList cachedIds(const AppRequestsEntry& entry)
    {
        QStringList ids;
        for (const amf::Map& each : entry.get())
            ids << TicketRequestHelper::requestId(each);
        return ids;
    }

    /// The next request dialog ends with these recipients.
    void dialogSends(const QStringList& recipients)
    {
        SocialKit::Outcome outcome;
        // Recipients are reported under numbered keys, so {"f-bob", "f-cat"} becomes to[0] and
        // to[1]. An empty list yields an outcome that names nobody.
        for (int index = 0; index < recipients.size(); ++index)
            outcome.data[QString("to[%1]").arg(index)] = recipients[index];
        kit.script(outcome);
    }

    template<class PopUp>
    [[nodiscard]] static display::Ptr<PopUp> findPopUp()
    {
        for (const auto& each : ui::PopUps::all()) {
            if (auto popUp = std::dynamic_pointer_cast<PopUp>(each)) {
                // Validated before it is handed out, so that callers can search it for buttons
                // straight away.
                popUp->validate();
                return popUp;
            }
        }
        return nullptr;
    }

    /// The first button with that label or style under the object.
    static display::Ptr<ui::Button> findButton(const display::Ptr<display::Object>& root, const QString& label)
    {
        // The search goes depth first: the object itself, then a panel's header and footer, then
        // the children. Matching styles as well as labels lets a test press the close button,
        // which it knows by style alone. A null root finds nothing, so searching a pop-up that is
        // not open returns null.
        if (const auto button = std::dynamic_pointer_cast<ui::Button>(root);
            button && (button->label() == label || button->styleNames().contains(label)))
            return button;
        if (const auto panel = std::dynamic_pointer_cast<ui::Panel>(root)) {
            // Either bar may be null, which the loop checks before it descends.
            for (const ui::ControlPtr& bar : {ui::ControlPtr(panel->header()), panel->footer()}) {
                if (auto found = bar ? findButton(bar, label) : nullptr)
                    return found;
            }
        }
        const auto* container = dynamic_cast<const display::Container*>(root.get());
        for (const auto& child : container ? container->children() : display::Container::Children()) {
            if (auto found = findButton(child, label))
                return found;
        }
        return nullptr;
    }

    // Returns whether a button was found. The tests ignore the answer, so a missing button shows
    // up in the expectations that follow the press.
    static bool press(const display::Ptr<display::Object>& root, const QString& label)
    {
        const auto button = findButton(root, label);
        if (button)
            button->trigger();
        return button != nullptr;
    }

    /// The buttons of that style under the object, in order.
    static std::vector<display::Ptr<ui::ToggleButton>> toggles(const display::Ptr<display::Object>& root,
                                                               const QString& style)
    {
        std::vector<display::Ptr<ui::ToggleButton>> found;
        if (const auto toggle = std::dynamic_pointer_cast<ui::ToggleButton>(root);
            toggle && toggle->styleNames().contains(style))
            found.push_back(toggle);
        // Toggles in a footer come before those among the children, and a header is not searched.
        // Anyone who indexes into the result depends on this order.
        if (const auto panel = std::dynamic_pointer_cast<ui::Panel>(root); panel && panel->footer())
            std::ranges::copy(toggles(panel->footer(), style), back_inserter(found));
        if (const auto* container = dynamic_cast<const display::Container*>(root.get())) {
            for (const auto& child : display::Container::Children(container->children()))
                std::ranges::copy(toggles(child, style), back_inserter(found));
        }
        return found;
    }

    SocialKit& kit = SocialKit::instance();
};

TEST_F(TicketGifts, ALoadFilesTheRequestsOfPlayingFriendsUnderTheCapAndDeletesThem)
{
    // Ann has room for two gifts, so g1 and g2 are kept, and g2 counts although its data names
    // nobody. The third gift is not kept but is still deleted, as is the thank-you, which is filed
    // in neither cache. Dan's gift, the request without data and the one of an unknown kind stay
    // where they are.
    TicketRequestManager::loadTicketHelper.loadTicketRequests(onSuccess(), [this] { outcomes << "failure"; });
    answerInbox({
        request("a1", "f-bob", "ticket-askfor-bob"),
        request("g1", "f-bob", "ticket-send-bob"),
        request("g2", "f-cat", "ticket-send"),
        request("g/3", "f-cat", "ticket-send-cat"),
        request("t1", "f-cat", "ticket-thanks-cat"),
        request("x1", "f-dan", "ticket-send-dan"),
        request("i1", "f-bob", ""),
        request("n1", "f-bob", "nudge-bob"),
    });
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_THAT(cachedIds(Cache::fbAskForTicketAppRequests), ElementsAre("a1"));
    EXPECT_THAT(cachedIds(Cache::fbReceiveTicketAppRequests), ElementsAre("g1", "g2")) << "Two fit under 10 - 8";
    EXPECT_THAT(deletions(), ElementsAre("a1", "g1", "g2", "g%2F3", "t1")) << "A stranger's gift stays at Facebook";
}

TEST_F(TicketGifts, AnAnswerAfterSignOutIsDroppedWithoutDeletingAnything)
{
    TicketRequestManager::loadTicketHelper.loadTicketRequests(onSuccess(), [this] { outcomes << "failure"; });
    // The inbox was asked for as Ann, but its answer finds nobody signed in. The load must end in
    // its failure callback and delete nothing, so that the gift is still at Facebook for a later
    // load.
    GameData::logout();
    answerInbox({request("g1", "f-bob", "ticket-send-bob")});
    signIn(ann);
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_THAT(deletions(), IsEmpty());
    // Not even an empty list may be cached.
    EXPECT_FALSE(Cache::fbReceiveTicketAppRequests.hasValue());
}

TEST_F(TicketGifts, OnlyTheSenderBehindARequestIsCreditedAsReferrer)
{
    // The player named in the data has to be the one who sent the request. The first passes; the
    // second comes from Bob but names Cat, the third comes from someone who does not play, and the
    // last names nobody.
    Cache::fbAskForTicketAppRequests.put({
        request("a1", "f-bob", "ticket-askfor-bob"),
        request("a2", "f-bob", "ticket-askfor-cat"),
        request("a3", "f-dan", "ticket-askfor-dan"),
        request("a4", "f-cat", "ticket-askfor"),
    });
    Cache::fbReceiveTicketAppRequests.put({request("g1", "f-cat", "ticket-send-cat")});
    EXPECT_THAT(TicketRequestManager::getPlayersIdsOfAskingUsers(), ElementsAre("bob"));
    EXPECT_THAT(TicketRequestManager::getPlayersIdsOfSendingUsers(), ElementsAre("cat"));
}

TEST_F(TicketGifts, TheSwitchTurnsEverythingOff)
{
    configure("ACTIVATE_SOCIAL_TICKET", " False");
    const int sent = backend.count();
    // Both callbacks must run even when the feature is off, or a flow waiting for them would stop
    // here. Nothing may be sent meanwhile.
    TicketRequestManager::init(onSuccess(), onFailure());
    TicketRequestManager::loadTicketRequestAndDisplayReceivedOrSendTicketPopup([this] { outcomes << "complete"; });
    EXPECT_THAT(outcomes, ElementsAre("success", "complete"));
    EXPECT_EQ(backend.count(), sent);
    EXPECT_FALSE(TicketRequestManager::canConfirmTicketDialogBeShown());
    EXPECT_THAT(TicketRequestManager::getPlayersIdsOfAskingUsers(), IsEmpty());
}

TEST_F(TicketGifts, TheSelectorReportsTheTickedFriendsInOrder)
{
    QStringList validated;
    // An id found in neither list of friends is dropped. Dan is known from the invitable ones and
    // stays, and the order given is kept.
    FbAskTicketPopup::show({"f-cat", "f-unknown", "f-bob", "f-dan"}, [&](const QStringList& ids) { validated = ids; },
                           {});
    const auto popUp = findPopUp<FbAskTicketPopup>();
    EXPECT_THAT(popUp->fbFriendsIds(), ElementsAre("f-cat", "f-bob", "f-dan")) << "Nothing is known of the unknown";
    const auto boxes = toggles(popUp, ButtonsTheme::CHECKBOX);
    const auto all = toggles(popUp, ButtonsTheme::CHECK_ALL).at(0);
    ASSERT_EQ(boxes.size(), 3U);
    const auto validate = [&] { return press(popUp, "ASK_TICKETS_BTNVALIDATE_LABEL"); };

    // All boxes start ticked, so triggering the second takes Bob out and leaves the check-all box
    // unselected.
    boxes[1]->trigger();
    EXPECT_FALSE(all->isSelected());
    validate();
    EXPECT_THAT(validated, ElementsAre("f-cat", "f-dan"));
    // Unticking the last two leaves nobody to ask, and the button must be disabled.
    boxes[0]->trigger();
    boxes[2]->trigger();
    EXPECT_FALSE(findButton(popUp, "ASK_TICKETS_BTNVALIDATE_LABEL")->isEnabled());

    all->trigger();
    EXPECT_TRUE(all->isSelected());
    // One trigger clears all the boxes again and the next ticks them, so the check below follows a
    // full round and not just the first tick.
    all->trigger();
    all->trigger();
    EXPECT_TRUE(std::ranges::all_of(boxes, &ui::ToggleButton::isSelected));
    EXPECT_TRUE(findButton(popUp, "ASK_TICKETS_BTNVALIDATE_LABEL")->isEnabled());
    validate();
    EXPECT_THAT(validated, ElementsAre("f-cat", "f-bob", "f-dan"));
    EXPECT_TRUE(FbAskTicketPopup::isShown()) << "The flow hides it";
    FbAskTicketPopup::hide();
    EXPECT_FALSE(FbAskTicketPopup::isShown());
}

TEST_F(TicketGifts, GiftsGoFirstToAskersInBatchesAndOncePerHour)
{
    FacebookFriends invitable;
    for (int index = 0; index < 118; ++index)
        invitable.push_back({{"id", QString("f-%1").arg(index)}, {"name", QString("Friend %1").arg(index)}});
    Cache::fbInvitableFriends.put(invitable);
    // Cat asked twice but must be listed once. She comes first as an asker, then Bob as a playing
    // friend, then the invitable ones.
    Cache::fbAskForTicketAppRequests.put(
        {request("a1", "f-cat", "ticket-askfor-cat"), request("a2", "f-cat", "ticket-askfor-cat")});
    EXPECT_THAT(SendTicketHelper::getFbIdListToSendTicket().mid(0, 3), ElementsAre("f-cat", "f-bob", "f-0"));

    const auto sent = listenTo(AppEvent::FRIENDS_INVITED);
    TicketRequestManager::sendTicket([this] { outcomes << "closed"; });
    // The first batch waits for the player, the two others open their dialogs at once.
    for (const QStringList& reported : {QStringList{"f-cat"}, QStringList(), QStringList()})
        dialogSends(reported);
    press(findPopUp<FbSendTicketPopup>(), "SEND_TICKETS_BTNVALIDATE_LABEL");
    animate(0.1);
    std::vector<qsizetype> sizes;
    for (const FriendsInvitedEvent& event : *sent) {
        sizes.push_back(event.sentTo.size());
        EXPECT_EQ(event.type, FriendsInvitedEventType::TICKET_SENT);
    }
    // The 118 invitable friends plus Cat and Bob make 120 recipients, split into 50, 50 and 20.
    // Each event carries its whole batch, although the scripted dialogs report Cat alone or
    // nobody.
    EXPECT_THAT(sizes, ElementsAre(50, 50, 20));
    EXPECT_THAT(outcomes, ElementsAre("closed"));
    // Sending to Cat settles both of her requests at once.
    EXPECT_THAT(Cache::fbAskForTicketAppRequests.get(), IsEmpty());
    EXPECT_FALSE(FbSendTicketPopup::isShown());

    EXPECT_FALSE(SendTicketHelper::fbIdCanReceiveTicket("f-cat"));
    wait(3600 * 1000);
    // More than the delay has to pass: at exactly 3,600,000 ms Cat is still held back, and one
    // second later she may receive again.
    EXPECT_FALSE(SendTicketHelper::fbIdCanReceiveTicket("f-cat")) << "Exactly an hour later";
    wait(1000);
    EXPECT_TRUE(SendTicketHelper::fbIdCanReceiveTicket("f-cat"));
}

TEST_F(TicketGifts, AcceptedGiftsAreThankedCreditedAndSettledOnce)
{
    Cache::fbReceiveTicketAppRequests.put({request("g1", "f-bob", "ticket-send-bob"),
                                           request("g2", "f-cat", "ticket-send-cat"),
                                           request("g3", "f-bob", "ticket-send-bob")});
    TicketRequestManager::isReadyToDisplayTicketDialog = true;
    TicketRequestManager::firstAppLaunched();
    EXPECT_TRUE(TicketRequestManager::canConfirmTicketDialogBeShown());

    // Listening starts before the pop-up opens, so an event sent too early would be counted too.
    const auto settled = listenTo(AppEvent::FRIENDS_INVITED);
    TicketRequestManager::confirmReceiveTicket([this] { outcomes << "closed"; });
    auto popUp = findPopUp<FbReceiveTicketPopup>();
    // Three gifts from two senders give two entries, because Bob's are shown as one.
    EXPECT_THAT(popUp->fbFriendsIds(), ElementsAre("f-bob", "f-cat"));
    // Accepting opens a request dialog to thank the sender, so its outcome is scripted before the
    // press. This press accepts Bob alone; the one for all the rest then thanks Cat.
    dialogSends({"f-bob"});
    press(popUp, "Ok");
    animate(0.1);
    EXPECT_THAT(popUp->acceptedFbFriendIds(), ElementsAre("f-bob"));
    dialogSends({"f-cat"});
    press(popUp, "FBRECEIVETICKETPOPUP_BTNVALIDATEALL_LABEL");
    animate(0.1);

    // Ann had 8 tickets, and the gifts of two friends bring her to the cap of 10.
    EXPECT_EQ(GameData::getAvailableTickets(), 10);
    // Both acceptances are settled together in a single event, the latest first. The backend gets
    // the same people in the same order, translated from f-cat and f-bob to cat and bob.
    ASSERT_EQ(settled->size(), 1U);
    EXPECT_THAT(settled->at(0).sentTo, ElementsAre("f-cat", "f-bob"));
    EXPECT_EQ(backend.call().method, "AppService/gainTicketsFromFriends");
    EXPECT_THAT(backend.call().args.at(2).asList(), ElementsAre("cat", "bob"));
    // All three requests move to the confirmed cache, including both of Bob's, so none is offered
    // again.
    EXPECT_THAT(cachedIds(Cache::fbConfirmTicketAppRequests), ElementsAre("g1", "g2", "g3"));
    EXPECT_THAT(Cache::fbReceiveTicketAppRequests.get(), IsEmpty());
    EXPECT_THAT(outcomes, ElementsAre("closed"));
    EXPECT_FALSE(TicketRequestManager::canConfirmTicketDialogBeShown());
}

TEST_F(TicketGifts, ClosingWithoutAcceptingDismissesTheGiftsQuietly)
{
    Cache::fbReceiveTicketAppRequests.put({request("g1", "f-bob", "ticket-send-bob")});
    const auto settled = listenTo(AppEvent::FRIENDS_INVITED);
    TicketRequestManager::confirmReceiveTicket([this] { outcomes << "closed"; });
    press(findPopUp<FbReceiveTicketPopup>(), ButtonsTheme::CLOSE_ORANGE);
    EXPECT_THAT(outcomes, ElementsAre("closed"));
    EXPECT_TRUE(settled->empty());
    EXPECT_FALSE(backend.sent().contains("gainTicketsFromFriends"));
    // Dismissed gifts leave the received cache and are filed as confirmed just like accepted ones,
    // but without tickets, event or backend call.
    EXPECT_THAT(Cache::fbReceiveTicketAppRequests.get(), IsEmpty());
    EXPECT_THAT(cachedIds(Cache::fbConfirmTicketAppRequests), ElementsAre("g1"));
    EXPECT_EQ(GameData::getAvailableTickets(), 8);
}

TEST_F(TicketGifts, AStaleConfirmPopUpShowsNothingAndKeepsTheGifts)
{
    // Queued while there was room for gifts; the player has filled up since.
    Cache::fbReceiveTicketAppRequests.put({request("g1", "f-bob", "ticket-send-bob")});
    // Raises Ann from 8 to the cap of 10. With no room left the flow must call back at once,
    // without a pop-up, and leave the gift in the received cache for another time.
    GameData::addTickets(2);
    TicketRequestManager::confirmReceiveTicket([this] { outcomes << "closed"; });
    EXPECT_THAT(outcomes, ElementsAre("closed"));
    EXPECT_FALSE(FbReceiveTicketPopup::isShown());
    EXPECT_THAT(cachedIds(Cache::fbReceiveTicketAppRequests), ElementsAre("g1"));
    EXPECT_THAT(Cache::fbConfirmTicketAppRequests.get(), IsEmpty());
}

} // namespace

} // namespace brivio
