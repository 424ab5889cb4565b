#pragma once

#include "game/controls/social/friendselector/FbFriendSelectorPopUp.h"

namespace brivio {

/// The friends to ask for tickets. One at a time.
class FbAskTicketPopup : public FbFriendSelectorPopUp {
public:
    using FbFriendSelectorPopUp::FbFriendSelectorPopUp;

    static Ptr<FbAskTicketPopup> show(const QStringList& fbIds, ValidateCallback onValidate, Callback onClose);
    /// Without calling its close callback; the instance is forgotten.
    static void hide();
    [[nodiscard]] static bool isShown();

private:
    [[nodiscard]] QString getTitle() const override;
    [[nodiscard]] QString getBtnValidateTitle() const override;

    static inline Ptr<FbAskTicketPopup> instance;
};

/// The friends to give tickets to. One at a time.
class FbSendTicketPopup : public FbFriendSelectorPopUp {
public:
    using FbFriendSelectorPopUp::FbFriendSelectorPopUp;

    static Ptr<FbSendTicketPopup> show(const QStringList& fbIds, ValidateCallback onValidate, Callback onClose);
    /// Without calling its close callback.
    static void hide();
    [[nodiscard]] static bool isShown();

private:
    [[nodiscard]] QString getTitle() const override;
    [[nodiscard]] QString getBtnValidateTitle() const override;

    static inline Ptr<FbSendTicketPopup> instance;
};

} // namespace brivio
