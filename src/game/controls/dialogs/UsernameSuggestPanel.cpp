/*
 * Turns a refused username into a choice of free ones. The failure handler sorts errors: a taken
 * name goes on to show(), anything else to the standard handler. From there a panel with one
 * button for each suggestion passes the picked name to the caller and closes. A single weak
 * pointer tracks the panel on screen, which lets the static show() and hide() work without an
 * object.
 */
#include "game/controls/dialogs/UsernameSuggestPanel.h"

#include "game/assets/Assets.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "platform/amf/Convert.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

constexpr double MARGIN = 40;
constexpr double PADDING = 15;
constexpr double GAP = 15;

std::weak_ptr<UsernameSuggestPanel> instance;

} // namespace

UsernameSuggestPanel::UsernameSuggestPanel(const QStringList& suggestions, const PickCallback& onSuggestionPickedUp)
    : Panel(getLS("REGISTER_WARN_USERNAME_SUGGEST_TITLE"))
{
    setHeaderStyleName(HeadersTheme::ALERT_BLUE);
    setLeftItems({ControlFactory::getButton({}, ButtonsTheme::CLOSE_BLUE, hide)});
    setBackground(SecondaryAssets::getScale9("PopUpBG"));
    setWidth(display::stage().width() - 2 * dp(MARGIN));
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setLayout(ui::VerticalLayout{.gap = dp(GAP), .padding = dp(PADDING)});

    // Only the count of one needs the singular text; show() builds no panel for an empty list.
    const QString message = suggestions.size() == 1 ? getLS("REGISTER_WARN_USERNAME_SUGGEST_SINGLE")
                                                    : getLS("REGISTER_WARN_USERNAME_SUGGEST_PLURAL");
    addChild(ControlFactory::getLabel(message, LabelsTheme::POP_UP_MESSAGE, WordWrap::On));
    for (const QString& suggestion : suggestions) {
        // Both values are captured by copy, since the button outlives the references passed to the
        // constructor.
        addChild(ControlFactory::getButton(suggestion, {}, [suggestion, onSuggestionPickedUp] {
            onSuggestionPickedUp(suggestion);
            hide();
        }));
    }
}

FailureCallback UsernameSuggestPanel::getHandler(PickCallback onSuggestionPickedUp, Callback settle)
{
    return [onPicked = std::move(onSuggestionPickedUp), settle = std::move(settle)](const Ref<BackendError>& error) {
        // Here `settle` is handed on rather than called, as the standard handler takes charge of
        // it. A null error goes this way too.
        if (!error || error->code != BackendError::USERNAME_EXISTS)
            return AppError::getHandler({.settle = settle})(error);
        callIfSet(settle);
        show(amf::fromValue<QStringList>(error->errorData), onPicked);
    };
}

void UsernameSuggestPanel::show(const QStringList& suggestions, const PickCallback& onSuggestionPickedUp)
{
    // While a panel is on screen a further call is dropped: the first suggestions and their
    // callback stay.
    if (suggestions.isEmpty())
        AlertBlue::show(getLSMarkup("REGISTER_WARN_USERNAME_ALREADY_TAKEN"));
    else if (!ui::PopUps::isPopUp(instance.lock()))
        instance = ui::PopUps::add(make<UsernameSuggestPanel>(suggestions, onSuggestionPickedUp));
}

void UsernameSuggestPanel::hide()
{
    // The pointer is emptied before the dismissal, so a second hide() finds nothing to dismiss.
    if (const auto panel = std::exchange(instance, {}).lock())
        ui::PopUps::dismiss(panel);
}

} // namespace brivio
