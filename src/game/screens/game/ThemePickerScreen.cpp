/*
 * Shows the current themes as rows and lets the player pick one, buy one, or pay coins for a new
 * list. ThemePicker supplies the list, and the rows are reused when it changes. A tap on a theme
 * that needs no purchase selects it and locks the choice. Other themes go through buyTheme() and
 * confirmedBuying(), which repeats the tap once the purchase has succeeded. The row heights are
 * fitted by hand on each layout pass, between the resource displays and the shake button.
 */
#include "game/screens/game/ThemePickerScreen.h"

#include "game/analytics/Analytics.h"
#include "game/assets/SoundManager.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/CoinsAssetDisplayer.h"
#include "game/controls/store/Shops.h"
#include "game/data/Categories.h"
#include "game/data/GameData.h"
#include "game/data/Themes.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "platform/runtime/Logger.h"
#include "platform/ui/Group.h"

namespace brivio {

namespace {

const runtime::Logger logger{"ThemePickerScreen"};

/// A key-only category takes the stored copy. One that is not stored stays a reference, and shows no category.
void completeCategory(Theme& theme)
{
    if (!theme.category || !theme.category->isKey)
        return;
    if (const Ref<Category> stored = Categories::getCategoryById(theme.category->id))
        theme.category = stored;
}

} // namespace

ThemePickerScreen::ThemePickerScreen()
    : HeadedScreen(getLS("THEME_PICKER_TITLE"))
{
}

void ThemePickerScreen::initialize()
{
    HeadedScreen::initialize();
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    logger.info("Showing ThemePicker screen...");
    themePicker_ = std::make_shared<ThemePicker>();

    rowsGroup_ = make<VGroup>(ui::VerticalLayout{.gap = dp(THEMES_GAP)});
    rowsGroup_->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    rowsGroup_->setViewOutset(Insets(0, dp(THEMES_PADDING)));
    const RefList<Theme> themes = ThemePicker::currentThemes();
    // rows_ is still empty, so this creates the rows; shakeThemes() runs the same loop later to
    // refill them.
    for (std::size_t i = 0; i < themes.size(); ++i)
        showTheme(themes[i], i);
    shakeButton_ = ControlFactory::getButton(getLS("THEME_PICKER_CHANGE_THEMES_BTN"), ButtonsTheme::SHAKE_THEMES,
                                             bind(&ThemePickerScreen::shakeThemes), CoinsIncrementSnd);
    coins_ = make<CoinsAssetDisplayer>(CoinsDisplayOptions{.isShopButton = true});

    setLayout(ui::AnchorLayout{});
    addChild(rowsGroup_);
    // Reaches from the end of the rows to the bottom of the screen with the button in its middle,
    // so the button follows when fitRows() moves the rows.
    const auto band =
        make<ui::Group>(ui::VerticalLayout{.horizontalAlign = Align::Center, .verticalAlign = Align::Middle},
                        ui::Objects{shakeButton_});
    band->setClipContent(false);
    addAnchored(band, {.top = 0, .right = 0, .bottom = 0, .left = 0, .topAnchor = rowsGroup_});
    addAnchored(coins_, {.top = dp(RESSOURCES_DISPLAYERS_PADDING_TOP), .right = dp(COINS_DISPLAYER_PADDING_RIGHT)});
    // The assignment is intended: without another resource to show this stays null, which
    // fitRows() allows for.
    if ((otherResources_ = makeResourcesDisplayer())) {
        addAnchored(otherResources_,
                    {.top = dp(RESSOURCES_DISPLAYERS_PADDING_TOP), .left = dp(COINS_DISPLAYER_PADDING_RIGHT)});
    }
}

QSizeF ThemePickerScreen::arrangeContent(const ui::Room& view)
{
    // The new anchors must be in place before the base class arranges the children by them.
    if (const auto height = view.height.known())
        fitRows(*height);
    return HeadedScreen::arrangeContent(view);
}

/// The rows stand in the middle of the screen, clear of the coins above them and of the shake button below. When they
/// are too many for that, they scroll between the two.
void ThemePickerScreen::fitRows(double height)
{
    double resources = 0;
    for (const ui::ControlPtr& displayer : {ui::ControlPtr(coins_), otherResources_}) {
        if (displayer) {
            // Brings the size up to date before it is measured. The taller of the two displays
            // decides how far down the rows may begin.
            displayer->validate();
            resources = std::max(resources, ui::footprint(*displayer).height());
        }
    }
    shakeButton_->validate();
    const double margin = dp(THEMES_PADDING);
    const double top = dp(RESSOURCES_DISPLAYERS_PADDING_TOP) + resources + margin;
    const double bottom = ui::footprint(*shakeButton_).height() + 2 * margin;
    const double room = std::max(0.0, height - top - bottom);
    const auto count = static_cast<double>(rows_.size());
    // There is one gap fewer than there are rows: three rows of 100 with gaps of 10 take 320. The
    // maximum keeps an empty list from counting a negative gap.
    const double rows = dp(ThemeDescriptor::DESIGN_HEIGHT) * count + dp(THEMES_GAP) * std::max(0.0, count - 1);
    const double shown = std::min(rows, room);
    rowsGroup_->setMaxHeight(room);
    rowsGroup_->setClipContent(rows > room);
    // For a height of 1000, a top of 150 and a bottom of 200, the room is 650. Rows of 320 are
    // centred at 340. Rows of 900 show 650 of their height, and their centred position of 175 is
    // pulled up to 150, just below the coins.
    rowsGroup_->setAnchors(
        {.top = std::clamp((height - shown) / 2, top, height - bottom - shown), .right = margin, .left = margin});
}

void ThemePickerScreen::showTheme(const Ref<Theme>& theme, std::size_t index)
{
    const bool paid = ThemePicker::canBuyTheme(theme);
    // Changes the theme itself, so the row and both callbacks see the completed category.
    completeCategory(*theme);
    auto selected = bind([this, theme] { themeTapped(theme); });
    auto bought = bind([this, theme] { buyTheme(theme); });
    // A reused row needs new callbacks along with its theme, because the old ones still hold the
    // theme it showed before.
    if (index < rows_.size())
        return rows_[index]->setTheme(theme, paid, std::move(selected), std::move(bought));
    rows_.push_back(rowsGroup_->add<ThemeDescriptor>(theme, paid, std::move(selected), std::move(bought)));
}

void ThemePickerScreen::themeTapped(const Ref<Theme>& theme)
{
    SoundManager::play(ButtonDefaultSnd);
    // A theme that still has to be bought only makes the sound here; its purchase starts from the
    // row's other callback.
    if (!ThemePicker::canBuyTheme(theme))
        onThemeSelected(theme);
}

void ThemePickerScreen::onThemeSelected(const Ref<Theme>& theme)
{
    for (const Ptr<ThemeDescriptor>& row : rows_) {
        // Compared by equivalence and not by pointer, so another copy of the same theme matches
        // too.
        const bool isPicked = row->theme()->equivalent(theme);
        if (isPicked)
            row->isSelected();
        row->setEnabled(isPicked);
    }
    // With the other rows disabled as well, the choice can no longer be changed or shaken away.
    shakeButton_->setEnabled(false);
    App::dispatchEventWith(AppEvent::PREVENT_HOMESCREEN_POPUPS);
}

void ThemePickerScreen::buyTheme(const Ref<Theme>& theme)
{
    const int price = Themes::getThemePriceForCurrentPlayer(theme);
    // A free theme needs neither the balance test nor the question, but still goes through the
    // regular purchase.
    if (price == 0)
        return confirmedBuying(theme);
    if (!GameData::hasEnoughCoins(price))
        return Shops::showNotEnoughCoinsAlert();
    AlertBlue::show(
        getLSMarkup("THEME_PICKER_SPEND_COINS_ALERT_CONTENT"),
        {.title = getLS("THEME_PICKER_SPEND_COINS_ALERT_TITLE"),
         .buttons = {{getLS("STD_CANCEL")}, {getLS("STD_YES"), bind([this, theme] { confirmedBuying(theme); })}}});
}

void ThemePickerScreen::confirmedBuying(const Ref<Theme>& theme)
{
    logger.info("Buying theme {0}...", theme);
    auto wait = LoadingDialog::waitFor(*this);
    // Holds the part that needs this screen, apart from the closing of the dialog and the
    // analytics, which do not.
    const auto onScreen = bind([this, theme] {
        themePicker_->reset();
        themePicker_->generateNewThemesList();
        // Repeats the tap after the list has been rebuilt, so the purchase leads on to the
        // selection without another touch.
        themeTapped(theme);
    });
    Themes::buy(
        theme,
        [theme, onScreen, wait](int price) mutable {
            logger.info("Theme bought.");
            wait.release();
            Analytics::boughtTheme(theme, price);
            onScreen();
        },
        AppError::getHandler({.settle = wait.releaser()}));
}

void ThemePickerScreen::shakeThemes()
{
    const int price = GameData::getShakeThemePrice();
    if (!GameData::hasEnoughCoins(price)) {
        logger.info("Player doesn't have enough coins to shake themes !");
        return Shops::showNotEnoughCoinsAlert();
    }
    if (asksBeforeShaking()) {
        // Stored before the alert is answered. Yes calls shakeThemes() again, which now finds the
        // 1, skips the question and pays after testing the balance anew. Declining uses up the
        // warning as well.
        Cache::shakeThemesWarningDisplayCount.put(1);
        AlertBlue::show(getLSMarkup("THEME_PICKER_CHANGE_THEMES_ALERT_CONTENT", price),
                        {.title = getLS("THEME_PICKER_CHANGE_THEMES_ALERT_TITLE"),
                         .buttons = {{getLS("STD_NO")}, {getLS("STD_YES"), bind(&ThemePickerScreen::shakeThemes)}}});
        return;
    }
    logger.info("Spending {0} coins to generate a new theme list ...", price);
    App::dispatchEventWith(AppEvent::THEMES_SHAKED);
    coins_->spendCoins();
    themePicker_->generateNewThemesList();
    const RefList<Theme> themes = ThemePicker::currentThemes();
    for (std::size_t i = 0; i < themes.size(); ++i)
        showTheme(themes[i], i);
    // Counts paid shakes only, as the earlier returns never get here. The first one makes it 1,
    // the value at which asksBeforeShaking() may ask.
    ++shakes_;
}

/// Before the second shake of a visit, once per player and version.
bool ThemePickerScreen::asksBeforeShaking()
{
    return shakes_ == 1 && Cache::shakeThemesWarningDisplayCount.get() == 0;
}

} // namespace brivio
