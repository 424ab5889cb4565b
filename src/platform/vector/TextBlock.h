#pragma once

#include "platform/vector/Markup.h"
#include "platform/vector/TextFormat.h"

#include <memory>
#include <optional>

class QPainter;
class QTextLayout;

namespace vec {

/// A text broken into lines, ready to be measured and drawn. Filters change neither its size nor its place.
class TextBlock {
public:
    struct Picture {
        QImage image;
        QPoint offset; // of the image's corner from the text's: glyphs and filters reach beyond the text's box
    };

    TextBlock(const Text& text, const TextFormat& format, std::optional<double> wrapWidth = {});

    /// In whole pixels. An empty text, or one of size 0, measures nothing.
    [[nodiscard]] QSizeF size() const { return size_; }
    [[nodiscard]] int lineCount() const;
    /// The text of each line as broken, spaces included.
    [[nodiscard]] QStringList lines() const;

    /// On the first line, for editors.
    [[nodiscard]] double cursorX(int position) const;
    [[nodiscard]] int cursorAt(double x) const;

    /// Lines are aligned within the block's own width.
    void draw(QPainter& painter) const;
    [[nodiscard]] Picture render(double scaleX = 1) const;

private:
    void breakLines(std::optional<double> wrapWidth);
    QSizeF layOut(double width);
    QSizeF balance(double width, QSizeF wrapped);
    [[nodiscard]] bool endsOnLoneWord() const;
    [[nodiscard]] bool breaksBetweenWords() const;

    TextFormat format_;
    std::shared_ptr<QTextLayout> layout_;
    double zoom_ = 1; // fonts come in whole pixel sizes; this makes up the fraction
    QSizeF size_{0, 0};
};

} // namespace vec
