#pragma once

#include "game/screens/account/FormScreen.h"

namespace brivio {

/// Signs a registered player in with a username and a password.
class LoginScreen : public FormScreen {
private:
    void initialize() override;
    [[nodiscard]] std::optional<vec::Markup> findProblem() const override;
    void submit() override;

    void addAdminForm();
    [[nodiscard]] QString username() const { return usernameText_->text().trimmed(); }
    [[nodiscard]] QString password() const { return passwordText_->text(); }

    Ptr<ui::TextInput> usernameText_;
    Ptr<ui::TextInput> passwordText_;
};

} // namespace brivio
