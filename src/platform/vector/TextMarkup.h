#pragma once

#include "platform/vector/Markup.h"
#include "platform/vector/TextFormat.h"

#include <vector>

namespace vec {

struct TextRun {
    QString text;
    TextFormat format;
};

/// Understands <font face size color>, <b>, <i>, <u>, <br>, <p> and character entities. Other tags are dropped, and
/// whatever is not a tag or an entity is plain text.
[[nodiscard]] std::vector<TextRun> parseMarkup(const Markup& markup, const TextFormat& format);

/// The runs of a text: plain text is one run, whatever the format says.
[[nodiscard]] std::vector<TextRun> runsOf(const Text& text, const TextFormat& format);

/// As the text reads once drawn.
[[nodiscard]] QString plainText(const Text& text, const TextFormat& format);

} // namespace vec
