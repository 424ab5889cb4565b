/*
 * Names the label styles and declares builders for text formats. The string constants are the keys
 * under which init() registers styles for ui::Label, so init() has to run before a label can be
 * styled by one of them. A few names are registered without a format; for those the owner of the
 * label sets one, and the builders supply formats by colour, size or index. The builders take
 * design pixels and return device pixels, so their results go to a label as they are. FactoryMaker
 * covers the case where the size is chosen later: the colour is fixed first, the size given with
 * each call.
 */
#pragma once

#include "platform/vector/Markup.h"
#include "platform/vector/TextFormat.h"

#include <functional>

namespace brivio {

/// The label styles, and the text formats of labels whose colour or size only their owner knows.
/// Sizes are given in design pixels.
class LabelsTheme {
public:
    /// Gives the format for a font size; see LabelAutoSizer.
    using FactoryMaker = std::function<vec::TextFormat(double size)>;

    static constexpr auto LOADING = "Labels.Loading";
    static constexpr auto LOADING_DARK = "Labels.LoadingDark";
    // Shares font, size, colour, alignment and glow with RESULTS_MEDAL_WON and
    // ACHIEVEMENT_WON_TITLE, each written out in its own table row.
    static constexpr auto ASSETS_INCREMENTER = "Labels.AssetsIncrementer";
    static constexpr auto PULL_TO_REFRESH = "Labels.PullToRefresh";
    static constexpr auto HOOK = "Labels.Hook";
    static constexpr auto POP_UP_MESSAGE = "Labels.PopUp.Message";
    static constexpr auto RESULTS_MEDAL_WON = "Labels.Results.MedalWon";
    static constexpr auto RESULTS_FRIEND_JOSTLED = "Labels.Results.FriendJostled";
    static constexpr auto RESULTS_FRIEND_JOSTLED_AVATAR_NAME = "Labels.Results.FriendJostled.AvatarName";
    static constexpr auto RESULTS_FRIEND_JOSTLED_RANK = "Labels.Results.FriendJostled.Rank";
    static constexpr auto ACHIEVEMENT_WON_TITLE = "Labels.AchievementWon.Title";
    static constexpr auto ACHIEVEMENT_WON_DESC = "Labels.AchievementWon.Desc";
    static constexpr auto WEEK_RESULTS_TITLE = "Labels.WeekResults";
    static constexpr auto HOME_LIST = "Labels.Home.List";
    static constexpr auto HOME_LIST_LEFT = "Labels.Home.List.Left";
    // Reads its text as markup, unlike HOME_LIST_BOLD_LEFT, which differs in alignment too.
    static constexpr auto HOME_LIST_BOLD = "Labels.Home.List.Bold";
    static constexpr auto HOME_LIST_BOLD_LEFT = "Labels.Home.List.Bold.Left";
    static constexpr auto HOME_LIST_BOLD_BIG = "Labels.Home.List.BoldBig";
    static constexpr auto HOME_LIST_HEADER = "Labels.Home.List.Header";
    static constexpr auto RANKINGS_AVATAR_RANK = "Labels.RankingsAvatar.Rank";
    // These three, for ranks 0 to 2, carry no format of their own: a label styled with one keeps
    // what its owner has set. RANKINGS_AVATAR_RANK, in contrast, is a full style.
    static constexpr auto RANKINGS_AVATAR_RANK_0 = "Labels.CoinsRankings.Rank.0";
    static constexpr auto RANKINGS_AVATAR_RANK_1 = "Labels.CoinsRankings.Rank.1";
    static constexpr auto RANKINGS_AVATAR_RANK_2 = "Labels.CoinsRankings.Rank.2";
    static constexpr auto RANKINGS_ELO_RATING = "Labels.Rankings.EloRating";
    // Registered without a format, since the colour varies; getTournamentTitleTextRendererFactory
    // builds one from a given colour.
    static constexpr auto TOURNAMENT_TITLE = "Labels.Tournament.Title";
    static constexpr auto TOURNAMENT_COUNT_DOWN_DIGIT = "Labels.Tournament.CountDown.Digit";
    static constexpr auto TOURNAMENT_COUNT_DOWN_TITLE = "Labels.Tournament.CountDown.Title";
    static constexpr auto TOURNAMENT_COUNT_DOWN_HINT = "Labels.Tournament.CountDown.Hint";
    static constexpr auto TOURNAMENT_REWARD_TITLE = "Labels.Tournament.RewardTitle";
    static constexpr auto TOURNAMENT_REWARD = "Labels.Tournament.Reward";
    // The three cup styles differ only in colour.
    static constexpr auto TOURNAMENT_CUP_WON_0 = "Labels.Tournament.CupWon.0";
    static constexpr auto TOURNAMENT_CUP_WON_1 = "Labels.Tournament.CupWon.1";
    static constexpr auto TOURNAMENT_CUP_WON_2 = "Labels.Tournament.CupWon.2";
    static constexpr auto TOURNAMENT_RANK_NAME = "Labels.Tournament.Rank.Name";
    static constexpr auto TOURNAMENT_RANK_TIME = "Labels.Tournament.Rank.Time";
    static constexpr auto TOURNAMENT_RANK_REWARD = "Labels.Tournament.Rank.Reward";
    static constexpr auto PLAYER_ASSET = "Labels.PlayerAsset";
    static constexpr auto PLAY_SCREEN_HEADER = "Labels.PlayScreen.Header";
    // Takes its format from getPlayScreenQuestionTextRendererFactory at the default size.
    static constexpr auto PLAY_SCREEN_QUESTION = "Labels.PlayScreen.Question";
    // Registered at size 60 in the default colour. For another size or colour, call the matching
    // maker instead.
    static constexpr auto VERSUS_GAME_TITLE = "Labels.Versus.Game.Title";
    static constexpr auto VERSUS_GAME_SUBTITLE = "Labels.Versus.Game.Subtitle";
    // Aligned right, and the RIGHT version left.
    static constexpr auto VERSUS_COUNT_NAME_LEFT = "Labels.Versus.Count.Name.Left";
    static constexpr auto VERSUS_COUNT_NAME_RIGHT = "Labels.Versus.Count.Name.Right";
    static constexpr auto VERSUS_COUNT_NAME_CENTER = "Labels.Versus.Count.Name.Center";
    static constexpr auto VERSUS_2P_SUMMARY_NAME = "Labels.Versus.2P.Summary.Name";
    // Adds a glow to VERSUS_2P_SUMMARY_NAME and changes nothing else.
    static constexpr auto VERSUS_2P_SUMMARY_NAME_WIN = "Labels.Versus.2P.Summary.Name.Win";
    static constexpr auto VERSUS_2P_SUMMARY_TIME = "Labels.Versus.2P.Summary.Time";
    // Besides its glows and green colour, this is set at 30 where the plain time has 28, so a
    // label that switches between the two changes its text size.
    static constexpr auto VERSUS_2P_SUMMARY_TIME_WIN = "Labels.Versus.2P.Summary.Time.Win";
    static constexpr auto THEME_PICKER_THEME = "Labels.ThemePicker.Theme";
    // Registered without a format; getThemePickerCategoryTextRendererFactory builds one from a
    // colour given as text.
    static constexpr auto THEME_PICKER_CATEGORY = "Labels.ThemePicker.Category";
    static constexpr auto STAKE = "Labels.Stake";
    static constexpr auto CHAT_MESSAGE_TITLE = "Labels.Chat.MessageTitle";
    // Both content styles use the chat builders at their default size of 28.
    static constexpr auto CHAT_MESSAGE_CONTENT_LEFT = "Labels.Chat.MessageContent.Left";
    static constexpr auto CHAT_MESSAGE_CONTENT_RIGHT = "Labels.Chat.MessageContent.Right";
    static constexpr auto CHAT_MESSAGE_DATE_LEFT = "Labels.Chat.MessageDate.Left";
    static constexpr auto CHAT_MESSAGE_DATE_RIGHT = "Labels.Chat.MessageDate.Right";
    // From here to LEGALS_LINK the keys lack the "Labels." prefix. They work as keys all the same,
    // but code that picks out label styles by that prefix would miss them.
    static constexpr auto PROFILE_GROUP_TITLE = "Profile.Group.Title";
    // Reads its text as markup, so plain text has to be escaped.
    static constexpr auto PROFILE_STAT_VALUE = "Profile.Stat.Value";
    // This name and the next two are registered without a format; PROFILE_STAT_RANK and
    // PROFILE_STAT_VALUE have one.
    static constexpr auto PROFILE_STAT_NAME = "Profile.Stat.Name";
    static constexpr auto PROFILE_STAT_TEXT_VALUE = "Profile.Stat.TextValue";
    static constexpr auto PROFILE_STAT_MEDAL = "Profile.Stat.Medal";
    static constexpr auto PROFILE_STAT_RANK = "Profile.Stat.Rank";
    static constexpr auto LEGALS_CREATORS_TITLE = "Legals.Creators.Title";
    static constexpr auto LEGALS_CREATORS = "Legals.Creators";
    static constexpr auto LEGALS_LINK_TITLE = "Legals.Link.Title";
    // The only underlined style in the table.
    static constexpr auto LEGALS_LINK = "Legals.Link";
    // Reads its text as markup, like the alert message format.
    static constexpr auto FB_PERIODIC_REQUESTS_CONTENT = "Labels.FbPeriodicRequestsContent";
    static constexpr auto FRIENDS_QUICK_NAV = "Labels.Friends.QuickNav";
    static constexpr auto MAINTENANCE_MESSAGE = "Labels.MaintenanceMessage";
    static constexpr auto SHARE_RESULTS_CALLOUT_MESSAGE = "Labels.ShareResultCalloutMessage";
    static constexpr auto NATIVE_AD_DESCRIPTION = "Labels.NativeAdDescription";
    static constexpr auto TICKETS_WINDOW_MORE = "Labels.TicketsWindowMore";
    static constexpr auto TICKETS_WINDOW_RELOAD = "Labels.TicketsWindowReload";
    /// The line of a card that stands for an empty list.
    static constexpr auto NOTE = "Labels.Note";
    /// What a card says when it has nothing to list, and a caption over a part of a card.
    static constexpr auto CARD_NOTE = "Labels.Card.Note";
    // Smaller than CARD_NOTE as well as aligned left: 24 against 26.
    static constexpr auto CARD_NOTE_LEFT = "Labels.Card.Note.Left";
    static constexpr auto CARD_CAPTION = "Labels.Card.Caption";
    /// A line on the screen's own background, such as what comes next.
    static constexpr auto SCREEN_NOTE = "Labels.Screen.Note";

    // Registers all the names above. Formats are scaled during this call, so App::scale must have
    // its final value before it.
    static void init();

    /// A format given in design pixels, filters included, at the device's scale.
    [[nodiscard]] static vec::TextFormat getFactory(vec::TextFormat design);

    [[nodiscard]] static vec::TextFormat getTournamentTitleTextRendererFactory(QRgb color);
    // The default size is also the size of the PLAY_SCREEN_QUESTION style.
    [[nodiscard]] static vec::TextFormat getPlayScreenQuestionTextRendererFactory(double size = 32);
    // Returns a function, not a format: call the result with a design size, such as 60, to get
    // one.
    [[nodiscard]] static FactoryMaker getVersusGameTitleTextRendererFactory(QRgb color = 0x677C87);
    // Used like the title maker above, with its own default colour.
    [[nodiscard]] static FactoryMaker getVersusGameSubtitleTextRendererFactory(QRgb color = 0x0479B3);
    /// A colour that does not read as a number gives black.
    [[nodiscard]] static vec::TextFormat getThemePickerCategoryTextRendererFactory(const QString& color = "0x354E59");
    // The default size also sets the registered chat content style, so changing it affects labels
    // that never call this.
    [[nodiscard]] static vec::TextFormat getChatLeftTextRendererFactory(double size = 28);
    [[nodiscard]] static vec::TextFormat getChatRightTextRendererFactory(double size = 28);
    // The default colour equals that of PROFILE_STAT_VALUE and PROFILE_STAT_RANK.
    [[nodiscard]] static vec::TextFormat getStatNameTextRendererFactory(QRgb color = 0x1F5066);
    // Set at 38 and centred, against 22 and left for the stat name.
    [[nodiscard]] static vec::TextFormat getStatTextValueTextRendererFactory(QRgb color = 0x1F5066);
    /// By cup: bronze, silver, gold.
    [[nodiscard]] static vec::TextFormat getStatMedalTextRendererFactory(int index);
    /// By rank from 0: gold, silver, bronze.
    [[nodiscard]] static vec::TextFormat getCoinsRankingsPodiumTextRendererFactory(int index);
    /// Of alerts and of pop-ups that look like one. It reads markup.
    [[nodiscard]] static vec::TextFormat getAlertMessageFactory();

    // These make markup from plain texts, which they escape.
    /// Both are shown as written.
    [[nodiscard]] static vec::Markup getStatDisplayerValueText(const QString& big, const QString& small);
    // Takes both parts as Markup, so tags inside them take effect; turning plain text into Markup
    // is up to the caller.
    [[nodiscard]] static vec::Markup getAchievementDescriptionHTMLText(const vec::Markup& title,
                                                                       const vec::Markup& description);
};

} // namespace brivio
