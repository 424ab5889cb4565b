/*
 * Makes the sheet in two passes: layOut gives each exhibit a cell, from left to right and in a new
 * row when the width runs out, and drawSheet sizes the bitmap to fit the cells and paints into
 * them. Cells and exhibits are matched by index, so their order must stay the same. Both passes
 * use captionFont, so captions are drawn in the font they were measured in.
 */
#include "Sheet.h"

#include "platform/vector/Bitmap.h"
#include "platform/vector/Fonts.h"

#include <QPainter>

namespace brivio::tools {

namespace {

constexpr int GAP = 10;
constexpr int CAPTION_HEIGHT = 14;

QFont captionFont()
{
    QFont font = vec::fonts::font("Lato");
    font.setPixelSize(11);
    return font;
}

std::vector<QRect> layOut(const std::vector<Exhibit>& exhibits, int width)
{
    const QFontMetrics metrics(captionFont());
    std::vector<QRect> cells;
    QPoint next(GAP, GAP);
    int bottom = 0;
    for (const auto& [caption, picture] : exhibits) {
        const QSize size(std::max(picture.width(), metrics.horizontalAdvance(caption)),
                         picture.height() + CAPTION_HEIGHT);
        // With a width of 200 and cells 90 wide, the second would start at 110 and need 210, so it
        // wraps. The first test keeps a cell wider than the sheet from leaving an empty row above
        // it.
        if (next.x() > GAP && next.x() + size.width() + GAP > width)
            next = {GAP, bottom + GAP};
        cells.emplace_back(next, size);
        next.rx() += size.width() + GAP;
        bottom = std::max(bottom, cells.back().bottom());
    }
    return cells;
}

} // namespace

QImage drawSheet(const std::vector<Exhibit>& exhibits, int width, const QColor& background)
{
    const std::vector<QRect> cells = layOut(exhibits, width);
    // Starting from the origin keeps the gap at the left and top, and leaves a valid size when
    // there are no cells.
    QRect all(0, 0, 1, 1);
    for (const QRect& cell : cells)
        all |= cell;
    QImage sheet = vec::makeBitmap(all.size() + QSize(GAP, GAP), background);
    QPainter painter(&sheet);
    painter.setFont(captionFont());
    painter.setPen(background.lightness() > 160 ? Qt::black : Qt::white);
    for (size_t index = 0; index < cells.size(); ++index) {
        const QRect& cell = cells[index];
        const auto& [caption, picture] = exhibits[index];
        painter.drawImage(cell.x() + (cell.width() - picture.width()) / 2, cell.y(), picture);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, caption);
    }
    return sheet;
}

} // namespace brivio::tools
