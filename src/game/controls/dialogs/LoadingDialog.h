#pragma once

#include "platform/runtime/Owner.h"
#include "platform/ui/Label.h"

#include <vector>

namespace brivio {

/// The waiting indicator: a lemon with an optional line of text. It is the one loading pop-up, or an ordinary child.
class LoadingDialog : public ui::Control {
public:
    enum Type { JUMPING, ROTATING_DARK, ROTATING_LIGHT };

    explicit LoadingDialog(QString text = {}, Type type = JUMPING);

    /// Does nothing while the pop-up is shown: calls are not counted, and one hide() ends them all.
    static void show(const QString& text = {}, Type type = JUMPING, bool isModal = true);
    /// For a wait whose end only `waiter` hears of: the pop-up goes by itself once every waiter it was shown for has
    /// gone and no plain show() asked for it, since a screen left mid-wait can no longer hide it.
    static void showFor(const runtime::Owner& waiter, const QString& text = {}, Type type = JUMPING);
    static void hide();
    [[nodiscard]] static bool isShown();

private:
    static LoadingDialog& open(const QString& text, Type type, bool isModal);

    void initialize() override;
    void draw() override;
    void endWhenWaitersHaveGone();

    QString text_;
    Type type_;
    ui::ControlPtr animation_;
    display::Ptr<ui::Label> label_;
    std::vector<runtime::Lifetime> waiters_;
    bool waitsForAnyone_ = false;
};

} // namespace brivio
