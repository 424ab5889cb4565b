#pragma once

#include "game/controls/HeadedScreen.h"
#include "game/controls/factory/ControlFactory.h"

namespace brivio {

/// The base of the account screens: a column of fields and a button. The return key leads from field to field, and
/// submits from the last one.
class FormScreen : public HeadedScreen {
protected:
    /// Without a title the header shows the logo.
    explicit FormScreen(const QString& title = {});

    /// The first thing that is wrong with what has been typed, as the text of a warning.
    [[nodiscard]] virtual std::optional<vec::Markup> findProblem() const = 0;
    /// Runs only when there is no problem.
    virtual void submit() = 0;

    void addExplanation(const QString& text);
    Ptr<ui::TextInput> addField(const TextInputOptions& options);
    Ptr<ui::TextInput> addUsernameField(int maxChars);
    Ptr<ui::TextInput> addPasswordField();
    void addSubmitButton(const QString& label, const QString& style);
    /// Has a phone's keyboard say "next" and "done" for the fields added so far.
    void labelReturnKeys();

private:
    void leaveField(std::size_t index);
    void validateUserForm();

    std::vector<Ptr<ui::TextInput>> fields_;
};

} // namespace brivio
