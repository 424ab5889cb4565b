#pragma once

#include "game/controls/social/friendselector/FbFriendSelectorPopUp.h"

namespace brivio {

/// The friends whose gifts wait, each with a button that accepts one, and a button that accepts them all. One at a
/// time.
class FbReceiveTicketPopup : public FbFriendSelectorPopUp {
public:
    using AcceptOneCallback = std::function<void(const QString& fbId, Callback onAccepted)>;
    using CloseCallback = std::function<void(const QStringList& accepted, const QStringList& remaining)>;

    FbReceiveTicketPopup(const QStringList& fbIds, ValidateCallback onAcceptAll, AcceptOneCallback onAcceptOne,
                         CloseCallback onClose);

    static Ptr<FbReceiveTicketPopup> show(const QStringList& fbIds, ValidateCallback onAcceptAll,
                                          AcceptOneCallback onAcceptOne, CloseCallback onClose);
    /// Without calling its close callback.
    static void hide();
    [[nodiscard]] static bool isShown();

    /// Once each, in the order of acceptance.
    [[nodiscard]] const QStringList& acceptedFbFriendIds() const { return acceptedFbFriendIds_; }
    [[nodiscard]] QStringList remainingIds() const;

private:
    [[nodiscard]] QString getTitle() const override;
    [[nodiscard]] QString getBtnValidateTitle() const override;
    [[nodiscard]] ui::ControlPtr getFooterFactory() override;
    [[nodiscard]] int getCountDescriptors() const override { return static_cast<int>(shownIds_.size()); }
    [[nodiscard]] DescriptorPtr getDescriptor(int index) override;
    [[nodiscard]] QString getItemRendererName() const override;
    [[nodiscard]] QString getLastItemRendererName() const override;
    void closeBtnHandler() override;
    void accepted(const QString& fbId);

    ValidateCallback onAcceptAll_;
    AcceptOneCallback onAcceptOne_;
    CloseCallback onClose_;
    QStringList acceptedFbFriendIds_;
    /// Those not accepted yet.
    QStringList shownIds_;

    static inline Ptr<FbReceiveTicketPopup> instance;
};

} // namespace brivio
