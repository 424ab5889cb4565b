#pragma once

#include "game/Design.h"
#include "platform/ui/Group.h"

namespace brivio {

/// The card that holds a form's fields and its button, with the mascot looking over its top edge.
class FormCard : public ui::Control {
public:
    FormCard();

    /// Where the fields go, one under the other across the card.
    [[nodiscard]] ui::Group& content() const { return *content_; }

private:
    void draw() override;

    Ptr<ui::Group> content_;
    ui::ObjectPtr lemon_;
};

} // namespace brivio
