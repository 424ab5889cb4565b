/*
 * Shows the two friend selectors of the ticket flows, which differ in their texts and in how they
 * forget their instance. Each class keeps its shown pop-up in a static pointer, and the templates
 * take that pointer as a parameter, so that asking and sending replace their own pop-up and leave
 * the other's alone.
 */
#include "game/controls/social/ticketrequest/popups/FbTicketSelectors.h"

#include "game/localization/getLS.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

// Takes the static pointer by reference, so that the new pop-up takes the old one's place in it.
// An instance that is already closed is just overwritten.
template<class PopUp>
Ptr<PopUp> showAlone(Ptr<PopUp>& instance, Ptr<PopUp> popUp)
{
    if (instance && ui::PopUps::isPopUp(instance))
        ui::PopUps::remove(instance, true);
    instance = ui::PopUps::add(std::move(popUp));
    return instance;
}

template<class PopUp>
void removeShown(const Ptr<PopUp>& instance)
{
    if (instance && ui::PopUps::isPopUp(instance))
        ui::PopUps::remove(instance, true);
}

} // namespace

Ptr<FbAskTicketPopup> FbAskTicketPopup::show(const QStringList& fbIds, ValidateCallback onValidate, Callback onClose)
{
    return showAlone(instance, make<FbAskTicketPopup>(fbIds, std::move(onValidate), std::move(onClose)));
}

void FbAskTicketPopup::hide()
{
    // The pointer is cleared before the removal begins, so isShown already answers false while it
    // runs.
    removeShown(std::exchange(instance, nullptr));
}

bool FbAskTicketPopup::isShown()
{
    return instance && ui::PopUps::isPopUp(instance);
}

QString FbAskTicketPopup::getTitle() const
{
    return getLS("ASK_TICKETS_POPUP_TITLE");
}

QString FbAskTicketPopup::getBtnValidateTitle() const
{
    return getLS("ASK_TICKETS_BTNVALIDATE_LABEL");
}

Ptr<FbSendTicketPopup> FbSendTicketPopup::show(const QStringList& fbIds, ValidateCallback onValidate, Callback onClose)
{
    return showAlone(instance, make<FbSendTicketPopup>(fbIds, std::move(onValidate), std::move(onClose)));
}

void FbSendTicketPopup::hide()
{
    removeShown(instance);
}

bool FbSendTicketPopup::isShown()
{
    return instance && ui::PopUps::isPopUp(instance);
}

QString FbSendTicketPopup::getTitle() const
{
    return getLS("SEND_TICKETS_POPUP_TITLE");
}

QString FbSendTicketPopup::getBtnValidateTitle() const
{
    return getLS("SEND_TICKETS_BTNVALIDATE_LABEL");
}

} // namespace brivio
