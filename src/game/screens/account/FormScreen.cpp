/*
 * Builds an account form from top to bottom as a subclass calls the add methods, and brings the
 * button and the last field's return key to the same check before submit(). The card is made by
 * the first field or button and takes the gap and the explanation flag as they stand then, so both
 * must be settled earlier. Fields are remembered in the order they were added, which is the order
 * the return key follows.
 */
#include "game/screens/account/FormScreen.h"

#include "game/controls/dialogs/AlertCustom.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"

namespace brivio {

FormScreen::FormScreen(const QString& title)
    : HeadedScreen(title)
{
    if (title.isEmpty())
        setHeaderStyleName(HeadersTheme::LOGO);
    setLayout(ui::VerticalLayout{.gap = 16_dp, .padding = dp({16, 30, 40}), .verticalAlign = Align::Middle});
}

ui::Group& FormScreen::card()
{
    if (!card_)
        card_ = add<FormCard>(cardGap_, isExplained_);
    return card_->content();
}

void FormScreen::addExplanation(const QString& text)
{
    addChild(ControlFactory::getLabel(text, LabelsTheme::HOOK, WordWrap::On));
    isExplained_ = true;
}

Ptr<ui::TextInput> FormScreen::addField(const TextInputOptions& options)
{
    const auto field = card().addChild(ControlFactory::getTextInput(options));
    // The index is read before the field joins fields_, so it is the field's own place: 0 for the
    // first, 1 for the second.
    field->addEventListener(ui::TextInput::ENTER, this, [this, index = fields_.size()] { leaveField(index); });
    return fields_.emplace_back(field);
}

Ptr<ui::TextInput> FormScreen::addUsernameField(int maxChars)
{
    return addField({.prompt = getLSMarkup("REGISTER_PROMPT_USERNAME"),
                     .maxChars = maxChars,
                     .allowedChars = Player::UNIQUE_USERNAME_RESTRICT});
}

Ptr<ui::TextInput> FormScreen::addPasswordField()
{
    return addField({.password = true, .prompt = getLSMarkup("REGISTER_PROMPT_PASSWORD")});
}

void FormScreen::addSubmitButton(const QString& label, const QString& style)
{
    card().addChild(ControlFactory::getButton(label, style, bind(&FormScreen::validateUserForm)));
}

void FormScreen::labelReturnKeys()
{
    using enum ui::SoftKeyboard::ReturnKey;
    for (const auto& field : fields_)
        field->softKeyboard().returnKey = field == fields_.back() ? Done : Next;
}

void FormScreen::leaveField(std::size_t index)
{
    // With two fields, index 0 gives 1 < 2 and moves on to the second; index 1 gives 2 < 2, which
    // fails, and the form is checked. The size is read at the key press, so fields added later
    // count too.
    if (index + 1 < fields_.size())
        fields_[index + 1]->setFocus();
    else
        validateUserForm();
}

void FormScreen::validateUserForm()
{
    for (const auto& field : fields_)
        field->clearFocus();
    if (const auto problem = findProblem())
        AlertBlue::show(*problem, {.title = getLS("STD_OUPS")});
    else
        submit();
}

} // namespace brivio
