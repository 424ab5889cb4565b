#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"

namespace ui {

class Navigator;

/// What makes a control a screen: its place in a navigator, and the device's keys while it is on the stage.
class Navigable {
public:
    virtual ~Navigable() = default;

    /// Set before the screen is initialised.
    [[nodiscard]] const QString& screenID() const { return screenID_; }
    [[nodiscard]] Navigator* owner() const { return owner_; }

protected:
    explicit Navigable(Control& control);

    /// A key without a handler is left to the system.
    std::function<void()> backButtonHandler;
    std::function<void()> menuButtonHandler;
    std::function<void()> searchButtonHandler;
    /// The back key is taken and does nothing here, whatever the handler: a screen that the player cannot leave by
    /// going back.
    bool refusesBack = false;

private:
    friend class Navigator;

    void keyDown(const Control& control, const display::KeyPress& press) const;

    QString screenID_;
    Navigator* owner_ = nullptr;
};

/// A screen that is a plain group, and does not clip.
class Screen : public Group, public Navigable {
public:
    Screen();
};

class PanelScreen : public Panel, public Navigable {
public:
    explicit PanelScreen(QString title = {});

protected:
    void applyStyle() override;
};

} // namespace ui
