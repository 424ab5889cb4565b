#pragma once

#include "platform/runtime/Text.h"

#include <variant>

namespace vec {

/// The one door through which the program's own texts (its localized texts, the records that its server writes as
/// markup) become markup. Declared here, defined once by the program beside the texts that it opens to; nothing else
/// can make markup from a string that it did not escape.
class OwnMarkup;

/// Text that a renderer reads as markup. It comes only from fixed markup in the code (`"<br>"_markup`), from texts
/// that are markup already because we wrote them (`OwnMarkup`), or from plain text through escape(): a player's or a
/// third party's text cannot reach markup without being escaped, and the compiler finds the place that forgot.
class Markup {
public:
    Markup() = default;

    /// Shows as written.
    [[nodiscard]] static Markup escape(const QString& plain);
    /// {0}, {1} and so on replaced in one pass: a Markup argument as it stands, any other in its text form, escaped.
    template<class... Args>
    [[nodiscard]] static Markup format(const Markup& pattern, const Args&... arguments)
    {
        return Markup(runtime::substitute(pattern.source_, {asMarkup(arguments).source_...}));
    }

    [[nodiscard]] const QString& source() const { return source_; }
    [[nodiscard]] bool isEmpty() const { return source_.isEmpty(); }

    Markup& operator+=(const Markup& other)
    {
        source_ += other.source_;
        return *this;
    }
    [[nodiscard]] friend Markup operator+(Markup left, const Markup& right) { return left += right; }
    bool operator==(const Markup&) const = default;

private:
    explicit Markup(QString source)
        : source_(std::move(source))
    {
    }

    template<class T>
    static Markup asMarkup(const T& argument)
    {
        if constexpr (std::is_same_v<T, Markup>)
            return argument;
        else
            return escape(runtime::toText(argument));
    }

    friend Markup operator""_markup(const char* literal, std::size_t length);
    friend class OwnMarkup;

    QString source_;
};

/// Fixed markup in the code.
[[nodiscard]] inline Markup operator""_markup(const char* literal, std::size_t length)
{
    return Markup(QString::fromUtf8(literal, static_cast<qsizetype>(length)));
}

/// What a text is drawn from: plain text, which is never read as markup, or markup, which always is.
using Text = std::variant<QString, Markup>;

/// The plain text, or the markup's source.
[[nodiscard]] inline const QString& sourceOf(const Text& text)
{
    const auto* markup = std::get_if<Markup>(&text);
    return markup ? markup->source() : std::get<QString>(text);
}

} // namespace vec

using vec::operator""_markup;
