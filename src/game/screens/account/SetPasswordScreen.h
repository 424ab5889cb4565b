#pragma once

#include "game/screens/account/FormScreen.h"

namespace brivio {

/// Signs out a player who would have no way back in, once they have chosen a password.
class SetPasswordScreen : public FormScreen {
public:
    SetPasswordScreen();

private:
    void initialize() override;
    [[nodiscard]] std::optional<vec::Markup> findProblem() const override;
    void submit() override;

    [[nodiscard]] QString password() const { return passwordText_->text(); }

    Ptr<ui::TextInput> passwordText_;
};

} // namespace brivio
