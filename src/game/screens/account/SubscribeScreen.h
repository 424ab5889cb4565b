#pragma once

#include "game/model/PrePlayerTest.h"
#include "game/screens/account/FormScreen.h"

namespace brivio {

/// Creates an account. The installation's sign-up test group decides what it asks for besides a username.
class SubscribeScreen : public FormScreen {
public:
    /// What is not asked for is none; an address that is left blank is empty.
    struct Registration {
        QString username;
        OptionalText password;
        OptionalText email;
    };

    SubscribeScreen();

private:
    void initialize() override;
    [[nodiscard]] std::optional<vec::Markup> findProblem() const override;
    void submit() override;

    [[nodiscard]] Registration registration() const;
    void confirmBlankEmail();

    SubscriptionTestGroup group_;
    Ptr<ui::TextInput> usernameText_;
    Ptr<ui::TextInput> passwordText_;
    Ptr<ui::TextInput> emailText_;
};

} // namespace brivio
