#pragma once

#include "game/controls/HeadedScreen.h"
#include "game/model/Types.h"

namespace ui {
class TextInput;
}

namespace brivio {

/// The ways to an opponent for a heads-up. It belongs to the home flow, as do its static functions.
class FindOpponentScreen : public HeadedScreen {
public:
    FindOpponentScreen();

    /// Joins a stranger's open game, or else opens the theme picker for a new one.
    static void findQuickGameFromHome();
    static void findQuickGameFromOpponentScreen();

private:
    void initialize() override;
    [[nodiscard]] ui::ControlPtr makeUsernamePanel();

    void findByUsername();
    void askServerFor(const QString& username);
    void opponentFound(const Ref<Player>& opponent, const QString& username);
    void findOpponentWithFacebook();
    void connectToFacebook();
    void findSingleOpponent();

    display::Ptr<ui::TextInput> username_;
};

} // namespace brivio
