#pragma once

#include "platform/ui/Panel.h"
#include "platform/vector/Markup.h"

namespace brivio {

/// Announces how a heads-up has ended, with what it has changed in coins and in rating.
class HeadsUpResultsPopUp : public ui::Panel {
public:
    struct Content {
        vec::Markup message;
        QString title;
        QString headerStyle;
        std::optional<int> eloRatingDiff;
        std::optional<int> coinsDiff;
        std::function<void()> onClose;
    };

    explicit HeadsUpResultsPopUp(const Content& content);
};

} // namespace brivio
