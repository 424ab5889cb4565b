/*
 * Lists friends whose gifts wait and lets the player take them one by one or together. The rows
 * are drawn from shownIds_; a row's button hands its id to the owner with a callback, and the row
 * goes away when that callback runs, not at the press. Both the close button and the last
 * acceptance end in closeBtnHandler, which reports the accepted and the remaining ids.
 */
#include "game/controls/social/ticketrequest/popups/FbReceiveTicketPopup.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"
#include "game/theme/ListsTheme.h"
#include "platform/ui/PopUps.h"

namespace brivio {

// The base gets empty callbacks because the footer and the closing are overridden here and use
// this class's own.
FbReceiveTicketPopup::FbReceiveTicketPopup(const QStringList& fbIds, ValidateCallback onAcceptAll,
                                           AcceptOneCallback onAcceptOne, CloseCallback onClose)
    : FbFriendSelectorPopUp(fbIds, {}, {})
    , onAcceptAll_(std::move(onAcceptAll))
    , onAcceptOne_(std::move(onAcceptOne))
    , onClose_(std::move(onClose))
    , shownIds_(fbFriendsIds_)
{
}

Ptr<FbReceiveTicketPopup> FbReceiveTicketPopup::show(const QStringList& fbIds, ValidateCallback onAcceptAll,
                                                     AcceptOneCallback onAcceptOne, CloseCallback onClose)
{
    hide();
    instance = ui::PopUps::add(
        make<FbReceiveTicketPopup>(fbIds, std::move(onAcceptAll), std::move(onAcceptOne), std::move(onClose)));
    return instance;
}

void FbReceiveTicketPopup::hide()
{
    if (isShown())
        instance->removeIfPopup();
}

bool FbReceiveTicketPopup::isShown()
{
    // The pointer stays set after the pop-up has gone, so it proves nothing without the question
    // to PopUps.
    return instance && ui::PopUps::isPopUp(instance);
}

QStringList FbReceiveTicketPopup::remainingIds() const
{
    return shownIds_;
}

QString FbReceiveTicketPopup::getTitle() const
{
    return getLS("RECEIVE_TICKETS_POPUP_TITLE");
}

QString FbReceiveTicketPopup::getBtnValidateTitle() const
{
    return getLS("FBRECEIVETICKETPOPUP_BTNVALIDATEALL_LABEL");
}

QString FbReceiveTicketPopup::getItemRendererName() const
{
    return ListsTheme::POPUP_FBRECEIVETICKET_ITEM;
}

QString FbReceiveTicketPopup::getLastItemRendererName() const
{
    return ListsTheme::POPUP_FBRECEIVETICKET_LAST_ITEM;
}

ui::ControlPtr FbReceiveTicketPopup::getFooterFactory()
{
    return footerOf({ControlFactory::getButton(getBtnValidateTitle(), ButtonsTheme::BLUE,
                                               bind([this] { callIfSet(onAcceptAll_, remainingIds()); }))},
                    true);
}

DescriptorPtr FbReceiveTicketPopup::getDescriptor(int index)
{
    const QString fbId = shownIds_.at(index);
    auto row = makeRow(fbId, false);
    // The label is markup, so a name with markup characters in it has to be escaped.
    row->label = vec::Markup::escape(shortName(row->friendData));
    row->accessory = ControlFactory::getButton(
        "Ok", ButtonsTheme::GREEN_EXTRASMALL,
        bind([this, fbId] { callIfSet(onAcceptOne_, fbId, bind([this, fbId] { accepted(fbId); })); }));
    return row;
}

// A second answer for the same friend finds the id gone and changes nothing, so
// acceptedFbFriendIds_ holds no id twice.
void FbReceiveTicketPopup::accepted(const QString& fbId)
{
    if (!shownIds_.contains(fbId))
        return;
    shownIds_.removeAll(fbId);
    acceptedFbFriendIds_ << fbId;
    if (shownIds_.isEmpty())
        return closeBtnHandler();
    refresh();
}

void FbReceiveTicketPopup::closeBtnHandler()
{
    callIfSet(onClose_, acceptedFbFriendIds_, remainingIds());
    FbFriendSelectorPopUp::closeBtnHandler();
}

} // namespace brivio
