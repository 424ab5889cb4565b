#pragma once

#include "platform/ui/Label.h"

namespace brivio {

/// The title bar of a section.
class HomeListHeader : public ui::Control {
public:
    /// Design pixels.
    static constexpr double HEIGHT = 44;

    explicit HomeListHeader(const QString& title = {});

    void setTitle(const QString& title) { label_->setText(title); }

private:
    void draw() override;

    display::Ptr<ui::Label> label_;
};

} // namespace brivio
