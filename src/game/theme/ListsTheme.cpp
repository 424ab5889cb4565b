/*
 * Turns tables of row looks into style initializers and registers them with the UI's style
 * registries. Each table entry is a callable RowStyle: init() hands it over, and calling it on a
 * row sets the art, label, spacing and minimum size. Plain and grouped rows have separate
 * registries, so shared looks are added to both and the remaining ones to grouped rows alone. A
 * separate function builds the two-part markup for offer-wall rows.
 */
#include "game/theme/ListsTheme.h"

#include "game/assets/Assets.h"
#include "game/assets/Fonts.h"
#include "game/theme/AppTheme.h"
#include "game/theme/LabelsTheme.h"
#include "platform/runtime/Text.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/List.h"
#include "platform/ui/StyleProvider.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

using L = ListsTheme;

// Both symbols are looked up in the same art group, so a skin can't mix groups between its two
// states.
struct RowSkin {
    const char* up;
    const char* pressed;
    ArtGroup group = ArtGroup::App;
};

constexpr RowSkin middle{"ListItemUp", "ListItemSelected"};
constexpr RowSkin first{"ListFirstItemUp", "ListFirstItemSelected"};
constexpr RowSkin last{"ListLastItemUp", "ListLastItemSelected"};
// Both states name one symbol, so a row with this skin keeps its background while pressed.
// shopCard does the same.
constexpr RowSkin single{"ListSingleItemUp", "ListSingleItemUp"};
constexpr RowSkin popUp{"PopUpListItemUp", "PopUpListItemSelected", ArtGroup::Secondary};
constexpr RowSkin popUpLast{"PopUpListLastItemUp", "PopUpListLastItemSelected", ArtGroup::Secondary};
constexpr RowSkin shopCard{"ShopRowBG", "ShopRowBG", ArtGroup::Look};

// The size reaches the label factory as written here, while paddings and gaps go through dp()
// first.
struct RowText {
    const char* font;
    double size;
    QRgb color;
    bool wraps = false;
};

constexpr RowText plainText{Fonts::LATO, 26, 0x2E3D51};
constexpr RowText popUpText{Fonts::LATO_BLACK, 28, 0x3C5965};
constexpr RowText offerText{Fonts::LATO_BLACK, 24, 0x3C5965, true};
constexpr RowText rankingText{Fonts::LATO_BLACK, 28, 0x354E59};
constexpr RowText historyText{Fonts::LATO_BLACK, 30, 0x2E3D51};
constexpr RowText shopText{Fonts::LATO_BLACK, 28, 0x2E3D51, true};

// One look under one name. Its members are all constant expressions, so the tables need no
// start-up code, and being callable lets an entry serve directly as an initializer.
struct RowStyle {
    const char* name;
    RowSkin skin;
    RowText text;
    Insets padding;
    double minSize;
    double gap;

    // The same entries go to the GroupedListRow registry as well, so only what a plain ListRow
    // offers can be set here.
    void operator()(ui::ListRow& row) const;
};

// clang-format off
constexpr RowStyle defaultRow{L::ITEM_RENDERER, middle, plainText, {8, 16}, 110, 16};

// Looks shared by plain and grouped rows. The last row of a pop-up list may differ in more than
// its art: POPUP_LIST_LAST_ITEM drops the third inset from 7 to 0 and the minimum size from 110 to
// 100.
constexpr RowStyle rowsOfAllLists[] = {
    {L::FIRST_ITEM_RENDERER,              first,     plainText,   {8, 16},        114, 16},
    {L::LAST_ITEM_RENDERER,               last,      plainText,   {8, 16},        114, 16},
    {L::POPUP_LIST_ITEM,                  popUp,     popUpText,   {7, 10, 7, 5},  110,  5},
    {L::POPUP_LIST_LAST_ITEM,             popUpLast, popUpText,   {7, 10, 0, 5},  100,  5},
    {L::POPUP_FBFRIENDLIST_ITEM,          popUp,     popUpText,   {9, 42, 9, 28}, 110, 20},
    {L::POPUP_FBFRIENDLIST_LAST_ITEM,     popUpLast, popUpText,   {9, 42, 9, 28}, 110, 20},
    {L::POPUP_FBRECEIVETICKET_ITEM,       popUp,     popUpText,   {9, 14, 9, 28}, 110, 20},
    {L::POPUP_FBRECEIVETICKET_LAST_ITEM,  popUpLast, popUpText,   {9, 14, 9, 28}, 110, 20},
    {L::POPUP_INVITE_LIST_ITEM,           popUp,     popUpText,   {7, 30, 7, 30}, 110, 60},
    {L::POPUP_INVITE_LIST_LAST_ITEM,      popUpLast, popUpText,   {7, 30, 0, 30}, 100, 60},
    // The card's art leaves 24 on either side and 10 under it, for its lip and the room to the next card.
    {L::POPUP_SHOP_LIST_ITEM,             shopCard,  shopText,    {18, 40, 26, 38}, 122, 10},
    {L::POPUP_SHOP_LIST_LAST_ITEM,        shopCard,  shopText,    {18, 40, 26, 38}, 122, 10},
};

// Looks added for grouped rows only. The first, last and single skins need 114 where the middle
// one needs 110; the offer-wall entries use the single skin throughout, so each of those rows
// looks like a box of its own.
constexpr RowStyle rowsOfGroupedLists[] = {
    {L::POPUP_OFFERWALL_LIST_ITEM,        single,    offerText,   {16, 18, 20, 18}, 124, 20},
    {L::POPUP_OFFERWALL_LIST_LAST_ITEM,   single,    offerText,   {16, 18, 20, 18}, 124, 20},
    {L::FRIENDS_RANKING_ITEM,             middle,    rankingText, {8, 50, 8, 16}, 110, 16},
    {L::FRIENDS_RANKING_FIRST_ITEM,       first,     rankingText, {8, 50, 8, 16}, 114, 16},
    {L::FRIENDS_RANKING_LAST_ITEM,        last,      rankingText, {8, 50, 8, 16}, 114, 16},
    {L::FRIENDS_RANKING_SINGLE_ITEM,      single,    rankingText, {8, 50, 8, 16}, 114, 16},
    {L::GLOBAL_RANKING_ITEM,              middle,    rankingText, {8, 50, 8, 16}, 110, 16},
    {L::GLOBAL_RANKING_FIRST_ITEM,        first,     rankingText, {8, 50, 8, 16}, 114, 16},
    {L::GLOBAL_RANKING_LAST_ITEM,         last,      rankingText, {8, 50, 8, 16}, 114, 16},
    {L::GLOBAL_RANKING_SINGLE_ITEM,       single,    rankingText, {8, 50, 8, 16}, 114, 16},
    {L::MATCH_HISTORY_ITEM_RENDERER,      middle,    historyText, {8, 30, 8, 16}, 110, 16},
    {L::MATCH_HISTORY_LAST_ITEM_RENDERER, last,      historyText, {8, 30, 8, 16}, 114, 16},
};
// clang-format on

void RowStyle::operator()(ui::ListRow& row) const
{
    // Capturing this is enough because the lambda is used only within this call.
    const auto image = [this](const char* symbol) { return assetsOf(skin.group).getScale9(symbol, true); };
    row.setSkins({.up = image(skin.up), .down = image(skin.pressed)});
    row.setHorizontalAlign(Align::Left);
    row.setLabelFormat(
        LabelsTheme::getFactory({.font = text.font, .size = text.size, .color = text.color, .bold = true}));
    row.setLabelWordWrap(text.wraps);
    // The constexpr tables hold unscaled numbers; padding and gap are converted here, when a row
    // is styled, and the minimum size is passed on as it stands.
    row.setPadding(dp(padding));
    row.setGap(dp(gap));
    AppTheme::setMinSize(row, minSize, minSize);
}

void groupHeaderInitializer(ui::GroupHeader& header)
{
    header.setBackground(AppAssets::getScale9("ListHeader"));
    header.setPadding(dp({4, 16}));
    AppTheme::setMinSize(header, 44, 44);
    // The white shadow sits behind darker letters, so it has to change along with the text colour
    // if the header art does.
    header.setTextFormat(LabelsTheme::getFactory({
        .font = Fonts::LATO_BLACK,
        .size = 24,
        .color = 0x3F6E7E,
        .filters = {vec::Filter::dropShadow(2, 90, 0xFFFFFF, 1, 0, 1, 3)},
    }));
}

} // namespace

// Defaults are set separately from named looks: defaultRow goes in through setDefault() and its
// own name is not added to either registry.
void ListsTheme::init()
{
    ui::styles<ui::ListView>().setDefault(AppTheme::scrollContainerInitializer);
    ui::styles<ui::GroupedListView>().setDefault(AppTheme::scrollContainerInitializer);
    ui::styles<ui::GroupHeader>().setDefault(groupHeaderInitializer);

    // Registries are kept per row class, so a look added to one is not thereby known to the other.
    auto& plainRows = ui::styles<ui::ListRow>();
    auto& groupedRows = ui::styles<ui::GroupedListRow>();
    plainRows.setDefault(defaultRow);
    groupedRows.setDefault(defaultRow);
    // The entries and their name strings are constants that live as long as the program, so a
    // pointer to either stays valid after init() returns.
    for (const RowStyle& style : rowsOfAllLists) {
        plainRows.add(style.name, style);
        groupedRows.add(style.name, style);
    }
    for (const RowStyle& style : rowsOfGroupedLists)
        groupedRows.add(style.name, style);
}

vec::Markup ListsTheme::getOfferwallText(const QString& title, const vec::Markup& description)
{
    // Without a description the line break is left out too, so the row doesn't end in a blank
    // second line.
    if (description.isEmpty())
        return vec::Markup::escape(title);
    // The description is already markup, while the title is plain text. The colour repeats that of
    // offerText, so change both together to keep title and description alike; only the font then
    // tells them apart.
    return vec::Markup::format(R"({0}<br><font face="{1}" size="{2}" color="#3c5965">{3}</font>)"_markup, title,
                               Fonts::LATO, 24_dp, description);
}

} // namespace brivio
