#pragma once

#include "game/Design.h"
#include "platform/ui/Group.h"

namespace brivio {

/// The card that holds a form's fields and its button, with the mascot looking over its top edge from above it.
class FormCard : public ui::Control {
public:
    /// Design pixels between the fields. Unless the lemon takes room above the card, it stands outside its bounds.
    explicit FormCard(double gap = 16, bool lemonTakesRoom = true);

    /// Where the fields go, one under the other across the card.
    [[nodiscard]] ui::Group& content() const { return *content_; }

private:
    void draw() override;

    bool lemonTakesRoom_;
    Ptr<ui::Group> content_;
    ui::ObjectPtr lemon_;
};

} // namespace brivio
