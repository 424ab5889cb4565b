#pragma once

#include "platform/kits/KitControls.h"

namespace kits {

/// The dialog of a stand-in. It says that it is one, and closes before any of its actions runs.
class KitDialog : public KitLayer {
public:
    struct Action {
        QString label;
        std::function<void()> run;
    };

    /// `service` names what it stands in for.
    KitDialog(const QString& service, const QString& title, const QString& message = {});

    void addPicture(const QImage& picture);
    /// A row of a list that scrolls. The picture is loaded from its address, when one is given.
    void addChoice(Action choice, const QString& pictureUrl = {});
    /// A row that a tap ticks and unticks, leaving the dialog open.
    void addOption(const QString& label, const QString& pictureUrl, std::function<void(bool)> onChange);
    void addButton(Action action);
    /// Adds the last button, which the back key presses too, and shows the dialog.
    void open(Action dismiss);

private:
    Ptr<ui::Button> addRow(const QString& label, const QString& pictureUrl);
    void closeOn(ui::Button& button, std::function<void()> action);

    Ptr<ui::Group> card_;
    ui::ControlPtr rows_;
    bool hasButton_ = false;
};

} // namespace kits
