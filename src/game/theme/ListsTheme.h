/*
 * Holds the names under which list rows find their looks, the call that registers those looks, and
 * a builder for offer-wall text. Registration and the code that styles a row have to agree on the
 * exact string, so both should use these constants. Every member is static, so no object is
 * needed.
 */
#pragma once

#include "platform/vector/Markup.h"

namespace brivio {

/// The styles of lists, of their rows and of group headers. Row labels read markup.
class ListsTheme {
public:
    // Carried by the default row look, which init() sets as the fallback for plain and grouped
    // rows instead of adding it by name.
    static constexpr auto ITEM_RENDERER = "Lists.ItemRenderer";
    static constexpr auto LAST_ITEM_RENDERER = "Lists.LastItemRenderer";
    static constexpr auto FIRST_ITEM_RENDERER = "Lists.FirstItemRenderer";
    static constexpr auto SINGLE_ITEM_RENDERER = "Lists.SingleItemRenderer";
    static constexpr auto FRIENDS_LIST = "Lists.Friends";
    static constexpr auto FRIENDS_LIST_HEADER = "Lists.Friends.Header";
    static constexpr auto FRIENDS_LIST_ITEM = "Lists.Friends.Item";
    // A look knows nothing of its row's place in the list, so the last row has to ask for a name
    // of its own.
    static constexpr auto POPUP_LIST_ITEM = "Lists.PopUp";
    static constexpr auto POPUP_LIST_LAST_ITEM = "Lists.PopUp.Last";
    static constexpr auto POPUP_FBFRIENDLIST_ITEM = "FBFriendLists.PopUp";
    static constexpr auto POPUP_FBFRIENDLIST_LAST_ITEM = "FBFriendLists.PopUp.Last";
    static constexpr auto POPUP_FBRECEIVETICKET_ITEM = "FBReceiveTicketLists.PopUp";
    static constexpr auto POPUP_FBRECEIVETICKET_LAST_ITEM = "FBReceiveTicketLists.PopUp.Last";
    static constexpr auto POPUP_INVITE_LIST_ITEM = "Lists.PopUp.Invite";
    static constexpr auto POPUP_INVITE_LIST_LAST_ITEM = "Lists.PopUp.Invite.Last";
    // The ranking looks are registered for grouped rows only, with one name for each place a row
    // can have in its group.
    static constexpr auto FRIENDS_RANKING_ITEM = "Lists.FriendsRanking";
    static constexpr auto FRIENDS_RANKING_FIRST_ITEM = "Lists.FriendsRanking.First";
    static constexpr auto FRIENDS_RANKING_LAST_ITEM = "Lists.FriendsRanking.Last";
    static constexpr auto FRIENDS_RANKING_SINGLE_ITEM = "Lists.FriendsRanking.Single";
    // These have the same values as the friends ranking, but separate names let either change
    // alone.
    static constexpr auto GLOBAL_RANKING_ITEM = "Lists.GlobalRankings";
    static constexpr auto GLOBAL_RANKING_FIRST_ITEM = "Lists.GlobalRankings.First";
    static constexpr auto GLOBAL_RANKING_LAST_ITEM = "Lists.GlobalRankings.Last";
    static constexpr auto GLOBAL_RANKING_SINGLE_ITEM = "Lists.GlobalRankings.Single";
    static constexpr auto MATCH_HISTORY_ITEM_RENDERER = "Lists.MatchHistory";
    static constexpr auto MATCH_HISTORY_LAST_ITEM_RENDERER = "Lists.MatchHistory.Last";
    static constexpr auto POPUP_OFFERWALL_LIST_ITEM = "Lists.PopUp.Offerwall";
    static constexpr auto POPUP_OFFERWALL_LIST_LAST_ITEM = "Lists.PopUp.Offerwall.Last";
    /// The coins shop's rows: cards set in from the panel's sides.
    static constexpr auto POPUP_SHOP_LIST_ITEM = "Lists.PopUp.Shop";
    // Registered with the same values as the other shop rows, so the last card looks no different.
    static constexpr auto POPUP_SHOP_LIST_LAST_ITEM = "Lists.PopUp.Shop.Last";

    // Fills registries shared by the whole UI, so it has to run before the first list that relies
    // on these looks.
    static void init();

    /// The markup of an offer-wall row, from plain texts.
    /// The title is the offer's, shown as written.
    [[nodiscard]] static vec::Markup getOfferwallText(const QString& title, const vec::Markup& description);
};

} // namespace brivio
