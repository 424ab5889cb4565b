#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// One kind of prompt of the home screen, and the scheduler that shows at most one of them at a time.
struct HomeScreenPopUp {
    static constexpr auto APP_RATER = "HomeScreenPopUp.AppRater";
    static constexpr auto FB_LIKE = "HomeScreenPopUp.FacebookLike";
    static constexpr auto FB_PERIODIC_REQUESTS = "HomeScreenPopUp.FacebookPeriodicRequests";
    static constexpr auto INVITE_FB_FRIENDS = "HomeScreenPopUp.InviteFacebookFriends";
    static constexpr auto FREE_AVATAR_CUSTOMIZATION = "HomeScreenPopUp.FreeAvatarCustomization";
    static constexpr auto OFFERWALL_TUTORIAL = "HomeScreenPopUp.OfferwallTutorial";
    static constexpr auto TICKET_SEND = "HomeScreenPopUp.TicketSend";
    static constexpr auto TICKET_CONFIRM = "HomeScreenPopUp.TicketConfirm";
    static constexpr auto TOURNAMENT_WEEK_RESULT = "HomeScreenPopUp.TournamentWeekResult";

    QString type;
    /// A kind stays queued once this has held, so its displayer may find nothing left to show.
    std::function<bool()> displayConditionsUpdater;
    /// Calls its argument when the pop-up has closed, or at once when there is none.
    std::function<void(Callback)> displayer;
    /// The higher wins among kinds with the same minimum.
    int priority = 0;
    bool canBeShownWithoutPlay = false;
    /// How many returns from a game must first pass without any pop-up.
    int minNoPopUpDisplayBefore = 0;

    /// Set by every play screen, and cleared by displayNext().
    static inline bool gamePlayedBefore = false;
    static inline bool firstDisplayNext = true;

    static void init();
    static void registerKind(HomeScreenPopUp kind);
    /// Queues the kinds that are due, of those listed if any are, and shows the best one queued. `onComplete` runs when
    /// that closes, or at once without one. During an interstitial advert the call waits for the advert's end.
    static void displayNext(Callback onComplete, const QStringList& restrictToType = {});
    /// For another player.
    static void reset();

    [[nodiscard]] static bool isPopupDisplayed();
    /// For a return to the home screen: some pop-ups lead away from it and never report their end.
    static void clearDisplayedMark();
};

} // namespace brivio
