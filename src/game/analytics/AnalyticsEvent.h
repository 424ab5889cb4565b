#pragma once

namespace brivio {

/// The names of the tracked events. Reports are built on them, spelling included.
struct AnalyticsEvent {
    static constexpr auto LAUNCHED_APP = "App launched";
    static constexpr auto SAW_WELCOME_SCREEN = "Welcome screen viewed";
    static constexpr auto SAW_LOGIN_SCREEN = "Login screen viewed";
    static constexpr auto SAW_SUBSCRIBE_SCREEN = "Subscribe screen viewed";
    static constexpr auto SAW_USERNAME_SCREEN = "Username screen viewed";
    static constexpr auto CLICKED_FB_LOGIN_BTN = "Facebook login button clicked";
    static constexpr auto ACCEPTED_FB_MANDATORY_PERMS = "Facebook mandatory permissions accepted";
    static constexpr auto ACCEPTED_FB_OPTIONNAL_PERMS = "Facebook optionnal permissions accepted";
    static constexpr auto SUBSCRIBED = "Account created";
    static constexpr auto LOGGED_OUT = "Logout";
    static constexpr auto CREATE_ALIAS = "$create_alias";
    static constexpr auto INVITED_FRIEND = "Friend invited";
    static constexpr auto ADDED_FRIEND = "Friend added";
    static constexpr auto PLAYED_TURN = "Turn played";
    static constexpr auto INVITED_UNKNOWN_EMAIL = "Unknown email invited";
    static constexpr auto SHARED = "Shared";
    static constexpr auto OPENED_COINS_PANEL = "Coins panel opened";
    static constexpr auto OPENED_TICKETS_PANEL = "Tickets panel opened";
    static constexpr auto CONSUMED_JOKER = "Joker consumed";
    static constexpr auto DISPLAYED_APP_RATER = "App rater displayed";
    static constexpr auto RATED_APP = "App rated";
    static constexpr auto SENT_CHAT_MESSAGE = "Chat message sent";
    static constexpr auto NUDGED = "Nudged";
    static constexpr auto OPENED_PLAYER_PROFILE = "Statistics viewed";
    static constexpr auto DISPLAYED_FB_LIKE_ALERT = "Facebook page like displayed";
    static constexpr auto LIKED_FB_PAGE = "Facebook page liked";
    static constexpr auto TOURNAMENT_SAVING_SHOWN = "Tournament saving shown";
    static constexpr auto TOURNAMENT_SAVING_HIDDEN = "Tournament saving hidden";
    static constexpr auto LAUNCHED_TUTORIAL = "Tutorial launched";
    static constexpr auto FINISHED_TUTORIAL = "Tutorial finished";
    static constexpr auto SAW_RANKINGS = "Ranking viewed";
    static constexpr auto BOUGHT_THEME = "Theme bought";
    static constexpr auto CLICKED_CHALLENGES_BUTTON = "Challenges button clicked";
    static constexpr auto CLICKED_TOURNAMENTS_BUTTON = "Tournaments button clicked";
    static constexpr auto SAW_FB_PERIODIC_REQUESTS_ALERT = "Facebook automatic requests pop up displayed";
    static constexpr auto ACCEPTED_FB_PERIODIC_REQUESTS = "Facebook automatic requests accepted";
    static constexpr auto SENT_FB_PERIODIC_REQUESTS = "Facebook automatic requests sent";
    static constexpr auto WATCHED_INCENTIVIZED_AD = "Video watched";
    static constexpr auto SAW_INCENTIVIZED_AD_BUTTON = "Video proposed";
    static constexpr auto SAW_OFFERWALL_BUTTON = "Offerwall proposed";
    static constexpr auto SAW_OFFERWALL = "Offerwall displayed";
    static constexpr auto CLICKED_OFFERWALL_OFFER = "Offer clicked";
    static constexpr auto NOTIF_CLICK = "$campaign_open";
    static constexpr auto ROAMLY_CLICKED = "Roamly clicked";
    static constexpr auto FACEBOOK_LINKED = "Facebook linked";
};

} // namespace brivio
