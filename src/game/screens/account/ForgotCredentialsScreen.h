#pragma once

#include "game/screens/account/FormScreen.h"

namespace brivio {

/// Has the server send an account's credentials to its e-mail address.
class ForgotCredentialsScreen : public FormScreen {
private:
    void initialize() override;
    [[nodiscard]] std::optional<vec::Markup> findProblem() const override;
    void submit() override;

    [[nodiscard]] QString email() const { return emailText_->text().trimmed(); }

    Ptr<ui::TextInput> emailText_;
};

} // namespace brivio
