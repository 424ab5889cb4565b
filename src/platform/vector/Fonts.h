#pragma once

#include <QFont>
#include <QString>

/// The embedded font faces, each under a family name of the application's choosing.
namespace vec::fonts {

/// Embeds one face. The file is read when the family is first used.
void add(const QString& family, const QString& file);

/// Embeds a face that supplies the glyphs which the others lack.
void addFallback(const QString& file);

[[nodiscard]] bool isEmbedded(const QString& family);

/// An unhinted font of the family, for the caller to size. An embedded family is one face and ignores `bold` and
/// `italic`; any other name is looked up among the device's fonts.
[[nodiscard]] QFont font(const QString& family, bool bold = false, bool italic = false);

/// The device's font of that name, even when a face is embedded under it.
[[nodiscard]] QFont deviceFont(const QString& family, bool bold = false, bool italic = false);

} // namespace vec::fonts
