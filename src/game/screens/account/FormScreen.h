#pragma once

#include "game/controls/factory/ControlFactory.h"
#include "game/screens/HeadedScreen.h"
#include "game/screens/account/FormCard.h"

namespace brivio {

/// The base of the account screens: a card of fields and a button. The return key leads from field to field, and
/// submits from the last one.
class FormScreen : public HeadedScreen {
protected:
    /// Without a title the header shows the logo.
    explicit FormScreen(const QString& title = {});

    /// The first thing that is wrong with what has been typed, as the text of a warning.
    [[nodiscard]] virtual std::optional<vec::Markup> findProblem() const = 0;
    /// Runs only when there is no problem.
    virtual void submit() = 0;

    /// Above the card, before it is made: the mascot then looks on from a room of its own between the two.
    void addExplanation(const QString& text);
    /// Before the first field, for a form whose fields stand further apart.
    void setCardGap(double gap) { cardGap_ = gap; }
    Ptr<ui::TextInput> addField(const TextInputOptions& options);
    Ptr<ui::TextInput> addUsernameField(int maxChars);
    Ptr<ui::TextInput> addPasswordField();
    void addSubmitButton(const QString& label, const QString& style);
    /// Has a phone's keyboard say "next" and "done" for the fields added so far.
    void labelReturnKeys();

private:
    /// Made on the first call, below what has been added so far.
    [[nodiscard]] ui::Group& card();
    void leaveField(std::size_t index);
    void validateUserForm();

    std::vector<Ptr<ui::TextInput>> fields_;
    Ptr<FormCard> card_;
    double cardGap_ = 16;
    bool isExplained_ = false;
};

} // namespace brivio
