#pragma once

#include "platform/vector/Markup.h"

namespace brivio {
class Achievement;
class StoreProductId;
} // namespace brivio

namespace vec {

/// The texts that our side writes as markup, and nothing else: a localized text, and the fields of the records that
/// our server writes as markup. None of these takes a string, so a player's or a third party's text can only reach
/// markup through Markup::escape.
class OwnMarkup {
public:
    OwnMarkup() = delete;

    /// The localized text of a key, an unknown key standing for itself.
    [[nodiscard]] static Markup localized(const QString& key);
    [[nodiscard]] static Markup nameOf(const brivio::Achievement& achievement);
    [[nodiscard]] static Markup descriptionOf(const brivio::Achievement& achievement);
    [[nodiscard]] static Markup descriptionOf(const brivio::StoreProductId& product);
};

} // namespace vec
