#pragma once

#include "platform/vector/Filter.h"

#include <QString>

namespace vec {

enum class TextAlign { Left, Center, Right };

/// Everything about how a text looks. Sizes are device pixels.
struct TextFormat {
    QString font;
    double size = 12;
    QRgb color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    Filters filters;
    bool underline = false;
    bool italic = false;
    bool embedded = true; // false asks for the device's font of that name

    bool operator==(const TextFormat&) const = default;
};

/// The share of the spare width that lies left of the text.
[[nodiscard]] constexpr double leftShare(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

} // namespace vec
