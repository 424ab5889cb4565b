/*
 * Builds the panel once from its content: an optional row of differences, the message, and an OK
 * button that closes it. Title and header style come from the caller.
 */
#include "game/controls/home/HeadsUpResultsPopUp.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/results/EloRatingDiffDisplayer.h"
#include "game/localization/getLS.h"
#include "game/model/BackendError.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

ui::ObjectPtr centered(const ui::Objects& items, double gap = 0)
{
    return ControlFactory::getHGroup(items, {dp(gap), 0, Align::Center, Align::Middle}, Clip::Off);
}

ui::Objects differences(const HeadsUpResultsPopUp::Content& content)
{
    ui::Objects items;
    if (const auto coins = content.coinsDiff) {
        // The sign is written apart from the digits, so 15 reads "+ 15" and -15 reads "- 15";
        // abs() keeps the minus from appearing twice.
        const QString text = (*coins > 0 ? "+ " : "- ") + QString::number(std::abs(*coins));
        items.push_back(centered(
            {AppAssets::getFixed("CoinsSymbol"), ControlFactory::getLabel(text, LabelsTheme::ASSETS_INCREMENTER)}, 15));
    }
    if (content.eloRatingDiff)
        items.push_back(make<EloRatingDiffDisplayer>(*content.eloRatingDiff, false));
    return items;
}

} // namespace

HeadsUpResultsPopUp::HeadsUpResultsPopUp(const Content& content)
    : Panel(content.title)
{
    setHeaderStyleName(content.headerStyle);
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setBackground(SecondaryAssets::getScale9("PopUpBG"));
    setWidth(display::stage().width() - 2 * 40_dp);
    setLayout(ui::VerticalLayout{.gap = 40_dp, .padding = 40_dp});

    // With neither difference given, the row is left out, so that the layout adds no gap for it.
    if (const ui::Objects items = differences(content); !items.empty())
        addChild(centered(items, 80));
    add<ui::Label>(content.message, LabelsTheme::getAlertMessageFactory())->setWordWrap(true);
    // The callback is copied into the button, since the content is only borrowed for the
    // constructor.
    addChild(centered(
        {ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::GREEN_MEDIUM, [this, onClose = content.onClose] {
            // The pop-up is removed before the callback runs, and the callback may be unset.
            ui::PopUps::remove(shared(), true);
            callIfSet(onClose);
        })}));
}

} // namespace brivio
