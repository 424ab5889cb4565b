/*
 * Registers a style for each label name and builds the text formats behind them. Most styles come
 * from the table in labelStyles(), whose rows pass through format() and getFactory() to reach
 * device scale and are then stored by addStyle(). A second group is registered with an empty
 * function, and a third takes its formats from the public builders, called with their default
 * colours and sizes. Since init() stores finished formats, the scale it finds in App::scale stays
 * in them: a later change of scale would not reach the registered styles, only formats built
 * afterwards.
 */
#include "game/theme/LabelsTheme.h"

#include "game/Design.h"
#include "game/assets/Fonts.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/StyleProvider.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

using L = LabelsTheme;
using vec::TextFormat;

constexpr QRgb white = 0xFFFFFF;
constexpr QRgb black = 0x000000;
constexpr auto left = vec::TextAlign::Left;
constexpr auto center = vec::TextAlign::Center;
constexpr auto right = vec::TextAlign::Right;

// Each value is a bit of its own, so flags combine with |. The result of bold | html is the int 3,
// which is why LabelStyle and format() hold flags as int rather than as Flag.
enum Flag { plain = 0, bold = 1, html = 2, underline = 4, italic = 8 };

// One row of the style table, with size and effects in design pixels. Rows are filled by position
// and init() unpacks them by position, so a change in the order of the fields has to be made in
// all three places. Name and font are both plain C strings, so the compiler would not notice those
// two being swapped.
struct LabelStyle {
    const char* name;
    const char* font;
    double size;
    QRgb color;
    vec::TextAlign align;
    int flags;
    // May be left out of a row, which gives an empty list.
    vec::Filters effects;
};

// Shortens the table rows: the second argument of the filter is fixed at 1, and blur comes before
// strength, as in Filter::glow itself. Lengths stay in design pixels, because getFactory scales
// them later.
vec::Filter glow(QRgb color, double blur, double strength, int quality)
{
    return vec::Filter::glow(color, 1, blur, strength, quality);
}

// Like glow(), a short form for the table, with the argument between blur and quality fixed at 1.
// Distance and blur are in design pixels.
vec::Filter shadow(double distance, double angle, QRgb color, double alpha, double blur, int quality)
{
    return vec::Filter::dropShadow(distance, angle, color, alpha, blur, 1, quality);
}

// Turns the compact arguments of a table row into a TextFormat. The result is already at device
// scale, so it must not go through getFactory again: at a scale of 0.5, size 28 becomes 14, and a
// second pass would make it 7.
TextFormat format(const char* font, double size, QRgb color, vec::TextAlign align, int flags, vec::Filters effects = {})
{
    // TextFormat is filled by position here, so the order must follow its declaration; four of the
    // values are bools that could trade places unnoticed. For bold | html, which is 3, the tests
    // give 3 & 1 and 3 & 2 as true, 3 & 4 and 3 & 8 as false.
    return L::getFactory({font, size, color, (flags & bold) != 0, align, std::move(effects), (flags & html) != 0,
                          (flags & underline) != 0, (flags & italic) != 0});
}

// clang-format off
std::vector<LabelStyle> labelStyles()
{
    // The columns are name, font, size, colour, alignment, flags and effects. A row with html set
    // has its text read as markup, so plain text shown with such a style needs escaping first.
    // Suffixes do not always match the alignment: VERSUS_COUNT_NAME_LEFT is aligned right and
    // VERSUS_COUNT_NAME_RIGHT left, while the chat date styles align to the side they are named
    // for. Bold is a flag of its own, independent of the font, so HOME_LIST_HEADER uses LATO_BLACK
    // and still is plain.
    return {
        {L::LOADING,                               Fonts::LATO_BLACK,        32, 0xCEEAF5, center, bold,
            {shadow(2, 270, black, 0.5, 0, 1)}},
        {L::LOADING_DARK,                          Fonts::LATO_BLACK,        32, 0x354E59, center, bold},
        {L::ASSETS_INCREMENTER,                    Fonts::LATO_BLACK,        40, 0x0071BC, left,   bold,
            {glow(white, 6, 15, 1)}},
        {L::PULL_TO_REFRESH,                       Fonts::LATO_BOLD,         24, 0xFFFFFF, left,   bold},
        {L::HOOK,                                  Fonts::LATO_BOLD,         32, 0xFFFFFF, center, bold,
            {shadow(2, 90, black, 0.6, 2, 2)}},
        {L::POP_UP_MESSAGE,                        Fonts::LATO_BOLD,         36, 0x354E59, center, bold},
        {L::RESULTS_MEDAL_WON,                     Fonts::LATO_BLACK,        48, 0x0071BC, left,   bold,
            {glow(white, 6, 15, 1)}},
        {L::RESULTS_FRIEND_JOSTLED,                Fonts::LATO_BLACK,        48, 0x0071BC, center, bold,
            {glow(white, 6, 15, 1)}},
        {L::RESULTS_FRIEND_JOSTLED_AVATAR_NAME,    Fonts::LATO_BLACK,        32, 0xEF6100, center, bold,
            {glow(white, 2, 15, 1)}},
        {L::RESULTS_FRIEND_JOSTLED_RANK,           Fonts::LATO_BLACK,        60, 0xFFFFFF, left,   bold,
            {shadow(2, 90, 0x040B5E, 1, 0, 1)}},
        {L::ACHIEVEMENT_WON_TITLE,                 Fonts::LATO_BLACK,        48, 0x0071BC, left,   bold,
            {glow(white, 6, 15, 1)}},
        {L::ACHIEVEMENT_WON_DESC,                  Fonts::LATO_BLACK,        32, 0xEF6100, center, bold,
            {glow(white, 2, 15, 1)}},
        {L::WEEK_RESULTS_TITLE,                    Fonts::LATO_BLACK,        48, 0x0071BC, center, bold,
            {glow(white, 6, 15, 1)}},
        {L::HOME_LIST,                             Fonts::LATO,              28, 0x354E59, center, plain},
        {L::HOME_LIST_LEFT,                        Fonts::LATO,              28, 0x354E59, left,   plain},
        {L::HOME_LIST_BOLD,                        Fonts::LATO_BLACK,        28, 0x354E59, center, bold | html},
        {L::HOME_LIST_BOLD_LEFT,                   Fonts::LATO_BLACK,        28, 0x354E59, left,   bold},
        {L::HOME_LIST_BOLD_BIG,                    Fonts::LATO_BLACK,        34, 0x3F6E7E, center, bold},
        {L::HOME_LIST_HEADER,                      Fonts::LATO_BLACK,        24, 0x3F6E7E, left,   plain,
            {shadow(2, 90, white, 1, 0, 1)}},
        {L::RANKINGS_AVATAR_RANK,                  Fonts::LATO_BLACK_ITALIC, 32, 0xFFFFFF, center, bold | italic,
            {glow(0x354E59, 8, 15, 1)}},
        {L::RANKINGS_ELO_RATING,                   Fonts::LATO_BLACK,        28, 0x354E59, left,   bold},
        {L::TOURNAMENT_COUNT_DOWN_DIGIT,           Fonts::LATO_BLACK,        36, 0x354E59, center, bold},
        {L::TOURNAMENT_COUNT_DOWN_TITLE,           Fonts::LATO_BLACK,        22, 0x354E59, left,   bold},
        {L::TOURNAMENT_COUNT_DOWN_HINT,            Fonts::LATO_BOLD,         18, 0x354E59, center, bold},
        {L::TOURNAMENT_REWARD_TITLE,               Fonts::LATO_BOLD,         30, 0x354E59, left,   bold},
        {L::TOURNAMENT_REWARD,                     Fonts::LATO_BLACK,        30, 0x354E59, left,   bold},
        {L::TOURNAMENT_CUP_WON_0,                  Fonts::LATO_BOLD,         24, 0xA9451D, right,  bold},
        {L::TOURNAMENT_CUP_WON_1,                  Fonts::LATO_BOLD,         24, 0x424344, right,  bold},
        {L::TOURNAMENT_CUP_WON_2,                  Fonts::LATO_BOLD,         24, 0xF67200, right,  bold},
        {L::TOURNAMENT_RANK_NAME,                  Fonts::LATO_BOLD,         28, 0x3B5966, left,   bold},
        {L::TOURNAMENT_RANK_TIME,                  Fonts::LATO_BLACK,        28, 0x3B5966, left,   bold},
        {L::TOURNAMENT_RANK_REWARD,                Fonts::LATO_BLACK,        32, 0xFFFFFF, center, bold,
            {glow(0x3B5966, 8, 15, 1)}},
        {L::PLAYER_ASSET,                          Fonts::LATO_BLACK,        28, 0xFFFFFF, center, bold,
            {shadow(2, 90, 0x040B5E, 1, 0, 3)}},
        {L::PLAY_SCREEN_HEADER,                    Fonts::LATO_BLACK,        44, 0xFFFFFF, left,   plain,
            {shadow(2, -90, 0x2F3D50, 1, 0, 1)}},
        {L::VERSUS_COUNT_NAME_LEFT,                Fonts::LATO_BLACK,        18, 0xFFFFFF, right,  bold,
            {shadow(2, 45, black, 0.4, 4, 3)}},
        {L::VERSUS_COUNT_NAME_RIGHT,               Fonts::LATO_BLACK,        18, 0xFFFFFF, left,   bold,
            {shadow(2, 45, black, 0.4, 4, 3)}},
        {L::VERSUS_COUNT_NAME_CENTER,              Fonts::LATO_BLACK,        18, 0xFFFFFF, center, bold,
            {shadow(2, 45, black, 0.4, 4, 3)}},
        {L::VERSUS_2P_SUMMARY_NAME,                Fonts::LATO_BLACK,        18, 0xFFFFFF, left,   bold},
        {L::VERSUS_2P_SUMMARY_NAME_WIN,            Fonts::LATO_BLACK,        18, 0xFFFFFF, left,   bold,
            {glow(0x0D6380, 6, 15, 1)}},
        {L::VERSUS_2P_SUMMARY_TIME,                Fonts::LATO_BLACK,        28, 0xFFFFFF, left,   bold},
        {L::VERSUS_2P_SUMMARY_TIME_WIN,            Fonts::LATO_BLACK,        30, 0x5DDC10, left,   bold,
            {glow(white, 6, 15, 1), glow(white, 6, 1, 3)}},
        {L::THEME_PICKER_THEME,                    Fonts::LATO_BLACK,        28, 0x354E59, left,   bold},
        {L::STAKE,                                 Fonts::LATO_BLACK,        48, 0x0479B3, left,   bold,
            {glow(white, 6, 15, 1)}},
        {L::CHAT_MESSAGE_TITLE,                    Fonts::LATO_BOLD,         21, 0x124C59, center, bold},
        {L::CHAT_MESSAGE_DATE_LEFT,                Fonts::GILL,              18, 0xF5F7F7, left,   bold},
        {L::CHAT_MESSAGE_DATE_RIGHT,               Fonts::GILL,              18, 0xF5F7F7, right,  bold},
        {L::PROFILE_GROUP_TITLE,                   Fonts::LATO_BOLD,         25, 0xE4EEF2, left,   bold},
        {L::PROFILE_STAT_VALUE,                    Fonts::LATO_BOLD,         24, 0x1F5066, center, bold | html},
        {L::PROFILE_STAT_RANK,                     Fonts::LATO_BOLD,         24, 0x1F5066, left,   bold},
        {L::LEGALS_CREATORS_TITLE,                 Fonts::LATO_BLACK,        32, 0xFFFFFF, center, bold,
            {shadow(2, 90, black, 0.5, 2, 1)}},
        {L::LEGALS_CREATORS,                       Fonts::LATO_BLACK,        24, 0xFFFFFF, center, bold,
            {shadow(2, 90, black, 0.5, 2, 1)}},
        {L::LEGALS_LINK_TITLE,                     Fonts::LATO_BLACK,        30, 0x354E59, center, bold},
        {L::LEGALS_LINK,                           Fonts::LATO_BOLD,         22, 0x0D6380, center, bold | underline},
        {L::FB_PERIODIC_REQUESTS_CONTENT,          Fonts::LATO_BOLD,         36, 0x3D5A66, center, bold | html},
        {L::FRIENDS_QUICK_NAV,                     Fonts::HELVETICA,         21, 0x536166, center, bold},
        {L::MAINTENANCE_MESSAGE,                   Fonts::LATO_BOLD,         32, 0xFFFFFF, center, bold,
            {shadow(2, 90, black, 0.6, 2, 2)}},
        {L::SHARE_RESULTS_CALLOUT_MESSAGE,         Fonts::LATO_BOLD,         32, 0x354E59, center, bold},
        {L::NATIVE_AD_DESCRIPTION,                 Fonts::LATO,              20, 0x354E59, center, plain},
        {L::TICKETS_WINDOW_MORE,                   Fonts::LATO_BOLD,         40, 0x354E59, center, bold},
        {L::TICKETS_WINDOW_RELOAD,                 Fonts::LATO_BOLD,         34, 0x354E59, center, bold},
        {L::NOTE,                                  Fonts::LATO_BOLD,         30, 0x354E59, center, bold},
        {L::CARD_NOTE,                             Fonts::LATO_BOLD,         26, 0x4A6572, center, bold},
        {L::CARD_NOTE_LEFT,                        Fonts::LATO_BOLD,         24, 0x4A6572, left,   bold},
        {L::CARD_CAPTION,                          Fonts::LATO_BLACK,        20, 0x2F5563, left,   bold},
        {L::SCREEN_NOTE,                           Fonts::LATO_BOLD,         28, 0xFFFFFF, center, bold,
            {shadow(2, 90, black, 0.6, 2, 2)}},
    };
}
// clang-format on

/// These leave in place the format that the label's owner sets.
constexpr std::array emptyStyles{L::RANKINGS_AVATAR_RANK_0,  L::RANKINGS_AVATAR_RANK_1, L::RANKINGS_AVATAR_RANK_2,
                                 L::TOURNAMENT_TITLE,        L::THEME_PICKER_CATEGORY,  L::PROFILE_STAT_NAME,
                                 L::PROFILE_STAT_TEXT_VALUE, L::PROFILE_STAT_MEDAL};

// Ties a name to a finished format. The lambda holds its own copy, so the argument may be a
// temporary, and labels styled later all get the same values.
void addStyle(const char* name, const TextFormat& format)
{
    ui::styles<ui::Label>().add(name, [format](ui::Label& label) { label.setTextFormat(format); });
}

} // namespace

// Each name declared in the header is registered here in one of three ways: from the table, with
// an empty function, or from a builder. A new name needs a place in one of them.
void LabelsTheme::init()
{
    // The loop keeps the returned vector alive until it ends. The effects are copied into
    // format(), since the row is bound as const.
    for (const auto& [name, font, size, color, align, flags, effects] : labelStyles())
        addStyle(name, format(font, size, color, align, flags, effects));
    // The empty function makes the name a registered style that changes nothing on the label.
    for (const char* name : emptyStyles)
        ui::styles<ui::Label>().add(name, [](ui::Label&) {});
    // The builders' default arguments decide these styles, so a new default in the header also
    // changes the registered style. Here that is size 32.
    addStyle(PLAY_SCREEN_QUESTION, getPlayScreenQuestionTextRendererFactory());
    // Two calls in a row: the first fixes the default colour and returns a maker, the second gives
    // it the size, 60 here and 40 for the subtitle.
    addStyle(VERSUS_GAME_TITLE, getVersusGameTitleTextRendererFactory()(60));
    addStyle(VERSUS_GAME_SUBTITLE, getVersusGameSubtitleTextRendererFactory()(40));
    addStyle(CHAT_MESSAGE_CONTENT_LEFT, getChatLeftTextRendererFactory());
    addStyle(CHAT_MESSAGE_CONTENT_RIGHT, getChatRightTextRendererFactory());
}

// Takes the format by value and changes that copy, so the caller's stays in design pixels. Only
// size and filters are scaled; font, colour, alignment and flags pass through. The filters get the
// same factor on both axes, which keeps them in proportion to the text: at a scale of 0.5, size 36
// becomes 18.
TextFormat LabelsTheme::getFactory(TextFormat design)
{
    design.size = dp(design.size);
    design.filters = vec::scaled(design.filters, App::scale, App::scale);
    return design;
}

// Matches HOME_LIST_HEADER in font, size, alignment and shadow, but is bold and takes its colour
// from the caller.
TextFormat LabelsTheme::getTournamentTitleTextRendererFactory(QRgb color)
{
    return format(Fonts::LATO_BLACK, 24, color, left, bold, {shadow(2, 90, white, 1, 0, 1)});
}

TextFormat LabelsTheme::getPlayScreenQuestionTextRendererFactory(double size)
{
    return format(Fonts::LATO_BLACK, size, 0x192430, center, bold);
}

// The returned function keeps the colour by value, so it can be stored and called long after this
// returns. Each call builds a format from the design size it is given and scales text and effects
// anew. The blur of the glow is a fixed design length, so it does not shrink along with a smaller
// font size.
L::FactoryMaker LabelsTheme::getVersusGameTitleTextRendererFactory(QRgb color)
{
    return [color](double size) {
        return format(Fonts::GROBOLDOV, size, color, center, bold,
                      {glow(white, 8, 25, 1), shadow(2, 90, 0x1A171B, 1, 0, 1)});
    };
}

// Works like the title maker, with two white glows in place of a glow and a shadow: a narrow,
// strong one with blur 4 and strength 15, and a wide, weak one with blur 16 and strength 1.
L::FactoryMaker LabelsTheme::getVersusGameSubtitleTextRendererFactory(QRgb color)
{
    return [color](double size) {
        return format(Fonts::LATO_BLACK, size, color, center, bold, {glow(white, 4, 15, 1), glow(white, 16, 1, 3)});
    };
}

// The prefix picks the base, so "0x354E59" and "3493465" give the same colour. The test is
// case-sensitive, and hex digits without the prefix are read as decimal: "354E59" fails to parse,
// toUInt returns 0 and the text is black. The null pointer means that the failure is not reported.
TextFormat LabelsTheme::getThemePickerCategoryTextRendererFactory(const QString& color)
{
    return format(Fonts::LATO_BOLD, 20, color.toUInt(nullptr, color.startsWith("0x") ? 16 : 10), left, bold);
}

// Differs from the right-hand version only in alignment, so a change of font or colour belongs in
// both.
TextFormat LabelsTheme::getChatLeftTextRendererFactory(double size)
{
    return format(Fonts::GILL, size, black, left, plain);
}

TextFormat LabelsTheme::getChatRightTextRendererFactory(double size)
{
    return format(Fonts::GILL, size, black, right, plain);
}

TextFormat LabelsTheme::getStatNameTextRendererFactory(QRgb color)
{
    return format(Fonts::LATO_BOLD, 22, color, left, bold);
}

TextFormat LabelsTheme::getStatTextValueTextRendererFactory(QRgb color)
{
    return format(Fonts::LATO_BLACK, 38, color, center, bold);
}

// The text is white in each case, and the index picks the colour of the glow around it. Valid
// indexes are 0 to 2; at() throws std::out_of_range for others, including negative ones, which
// turn into very large unsigned values.
TextFormat LabelsTheme::getStatMedalTextRendererFactory(int index)
{
    static constexpr std::array<QRgb, 3> metals{0xAF512C, 0x777777, 0xF6921E};
    return format(Fonts::LATO_BLACK_ITALIC, 28, white, center, bold | italic, {glow(metals.at(index), 8, 25, 1)});
}

// Ranks run from best to worst and cups the other way, so the index is mirrored: rank 0 becomes
// cup 2 with glow 0xF6921E, and rank 2 becomes cup 0 with 0xAF512C. Rank 3 would become -1, which
// throws in the call below.
TextFormat LabelsTheme::getCoinsRankingsPodiumTextRendererFactory(int index)
{
    return getStatMedalTextRendererFactory(2 - index);
}

// Has the same values as the table row of FB_PERIODIC_REQUESTS_CONTENT, but they are written
// separately, so a change to one does not reach the other.
TextFormat LabelsTheme::getAlertMessageFactory()
{
    return format(Fonts::LATO_BOLD, 36, 0x3D5A66, center, bold | html);
}

// The first text carries no font tag and so takes the format of the label, while the second is set
// in Lato at its own size. Sizes in markup do not pass through getFactory, so the 15 is scaled
// here.
vec::Markup LabelsTheme::getStatDisplayerValueText(const QString& big, const QString& small)
{
    return vec::Markup::format(R"({0}<font face="Lato" size="{1}">{2}</font>)"_markup, big, 15_dp, small);
}

// Placeholder {0} appears twice, so title and description share one size, scaled here because
// markup bypasses getFactory. Font and colour are written into the tags and therefore do not
// follow the format of the label.
vec::Markup LabelsTheme::getAchievementDescriptionHTMLText(const vec::Markup& title, const vec::Markup& description)
{
    return vec::Markup::format(R"(<font face="LatoBlack" size="{0}" color="#354e59">{1}</font><br>)"
                               R"(<font face="Lato" size="{0}" color="#354e59">{2}&nbsp;</font>)"_markup,
                               28_dp, title, description);
}

} // namespace brivio
