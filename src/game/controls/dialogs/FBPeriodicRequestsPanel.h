#pragma once

#include "game/model/BackendError.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace brivio {

/// Offers coins for inviting again the friends who have not come to the game. One at a time.
class FBPeriodicRequestsPanel : public ui::Panel {
public:
    /// Ignored while one is shown. `targets` holds Facebook ids, at least one.
    static void show(const QStringList& targets, int bonusCoins, Callback onSend, Callback onClose);
    static void hide();
    [[nodiscard]] static bool isShown();

    FBPeriodicRequestsPanel(QStringList targets, int bonusCoins, Callback onSend, Callback onClose);

private:
    void initialize() override;
    [[nodiscard]] ui::ControlPtr firstTargetRow();
    void showName(const amf::Value& fbFriend);
    void send();
    void close();

    QStringList targets_;
    int bonusCoins_;
    Callback onSend_;
    Callback onClose_;
    ui::Ptr<ui::Label> nameLbl_;
};

} // namespace brivio
