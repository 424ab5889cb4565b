#pragma once

#include "game/screens/ScreenInputs.h"
#include "game/screens/account/FormScreen.h"

namespace brivio {

/// Makes a signed-in player who has no unique username pick one. There is no way back.
class UsernameScreen : public FormScreen, public UsernameInputs {
private:
    void initialize() override;
    [[nodiscard]] std::optional<vec::Markup> findProblem() const override;
    void submit() override { pickUpUsername(username()); }

    [[nodiscard]] QString username() const { return usernameText_->text().trimmed(); }
    void explainToOldPlayer() const;
    void pickUpUsername(const QString& name);

    Ptr<ui::TextInput> usernameText_;
};

} // namespace brivio
