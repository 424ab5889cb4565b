#pragma once

#include "platform/ui/Control.h"

namespace brivio {

/// One entry of a flow's chain: `{.id = Screens::CHAT_SCREEN, .data = withData(ChatInputs{opponent})}`.
struct ScreenDescriptor {
    using Data = std::function<void(ui::Control&)>;

    QString id;
    Data data;
    /// Showing it drops the rest of the chain.
    bool clearNextScreens = false;
    /// It slides in as a move forward, or as a return, whatever came before.
    bool forcePush = false;
    bool forcePop = false;
    /// A player who is short of coins is offered some first.
    bool checkCoins = false;
    /// Pending achievements, and then an advert, may follow it.
    bool displayAchievements = false;
    bool displayAds = false;
    /// It has a back button.
    bool hasPreviousScreen = false;

    [[nodiscard]] QString toString() const;
};

/// Hands a struct of ScreenInputs.h to the screen, which must derive from it.
template<class Inputs>
[[nodiscard]] ScreenDescriptor::Data withData(Inputs inputs)
{
    return [inputs = std::move(inputs)](ui::Control& screen) { dynamic_cast<Inputs&>(screen) = inputs; };
}

} // namespace brivio
