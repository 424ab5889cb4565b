#pragma once

#include <QRgb>
#include <QString>

namespace brivio {

/// What a cup's number decides in its look. A cup beyond the three that are drawn looks like the nearest.
class CupArt {
public:
    explicit CupArt(int cup);

    [[nodiscard]] QRgb titleColor() const;
    /// This cup's variant of a symbol: `CupArt(1).symbol("Cup%1HeaderBG")`.
    [[nodiscard]] QString symbol(const QString& pattern) const { return pattern.arg(cup_); }

private:
    int cup_;
};

} // namespace brivio
