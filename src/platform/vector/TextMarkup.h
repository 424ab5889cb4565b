#pragma once

#include "platform/vector/TextFormat.h"

#include <vector>

namespace vec {

struct TextRun {
    QString text;
    TextFormat format;
};

/// Understands <font face size color>, <b>, <i>, <u>, <br>, <p> and character entities. Other tags are dropped, and
/// whatever is not a tag or an entity is plain text. A format without `html` gives the text as it stands.
[[nodiscard]] std::vector<TextRun> parseMarkup(const QString& text, const TextFormat& format);

[[nodiscard]] QString plainText(const QString& text, const TextFormat& format);

/// For text from another player or a third party that goes into markup.
[[nodiscard]] QString escapeMarkup(const QString& text);

} // namespace vec
