#pragma once

#include "platform/ui/Label.h"

namespace brivio {

/// The waiting indicator: a lemon with an optional line of text. It is the one loading pop-up, or an ordinary child.
class LoadingDialog : public ui::Control {
public:
    enum Type { JUMPING, ROTATING_DARK, ROTATING_LIGHT };

    explicit LoadingDialog(QString text = {}, Type type = JUMPING);

    /// Does nothing while the pop-up is shown: calls are not counted, and one hide() ends them all.
    static void show(const QString& text = {}, Type type = JUMPING, bool isModal = true);
    static void hide();
    [[nodiscard]] static bool isShown();

private:
    void initialize() override;
    void draw() override;

    QString text_;
    Type type_;
    ui::ControlPtr animation_;
    display::Ptr<ui::Label> label_;
};

} // namespace brivio
