#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace brivio::tools {

struct Exhibit {
    QString caption;
    QImage picture;
};

/// Lays the exhibits out in rows, each over its caption.
[[nodiscard]] QImage drawSheet(const std::vector<Exhibit>& exhibits, int width, const QColor& background);

} // namespace brivio::tools
