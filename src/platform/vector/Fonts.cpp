/*
 * Maps family names to font files and builds QFonts from them. `add` and `addFallback` just note a
 * path; the first `font` or `deviceFont` call that needs a file loads it and keeps its face. The
 * registry is shared by all threads, so each public function takes the lock once, and the helpers
 * that reach the registry expect it to be held.
 */
#include "platform/vector/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

#include <mutex>
#include <optional>
#include <stdexcept>

namespace vec::fonts {

namespace {

/// How the font database knows an embedded file.
struct Face {
    QString family;
    QString style;
};

class EmbeddedFile {
public:
    explicit EmbeddedFile(QString path = {})
        : path_(std::move(path))
    {
    }

    const Face& face()
    {
        // Runs under the registry's lock, which keeps two threads from loading one file twice. If
        // loading throws, nothing is stored and the next use tries again.
        if (!face_)
            face_ = load();
        return *face_;
    }

private:
    [[nodiscard]] Face load() const
    {
        // A file that cannot be added gives the id -1, for which the list of families is empty.
        const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path_));
        if (families.isEmpty())
            throw std::runtime_error("Not a font file: " + path_.toStdString());
        return {families.first(), QRawFont(path_, 12).styleName()};
    }

    QString path_;
    std::optional<Face> face_;
};

/// Pictures are drawn on several threads at once, and each loads the faces it needs.
struct Registry {
    // Not recursive: a function that holds it must not call another public one. That is why `font`
    // and `deviceFont` share `withStyle`.
    std::mutex mutex;
    QHash<QString, EmbeddedFile> families;
    std::vector<EmbeddedFile> fallbacks;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

QFont withFallbacks(const QString& family)
{
    // The wanted family comes first; the fallbacks follow in the order they were added. Even a
    // device font loads them all, so a bad fallback file makes each request throw.
    QStringList families{family};
    for (EmbeddedFile& fallback : registry().fallbacks)
        families << fallback.face().family;
    QFont font(families);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont withStyle(const QString& family, bool bold, bool italic)
{
    QFont font = withFallbacks(family);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

void add(const QString& family, const QString& file)
{
    const std::scoped_lock lock(registry().mutex);
    // A second file under the same family name replaces the first; fonts already handed out do not
    // change.
    registry().families.insert(family, EmbeddedFile(file));
}

void addFallback(const QString& file)
{
    const std::scoped_lock lock(registry().mutex);
    registry().fallbacks.emplace_back(file);
}

bool isEmbedded(const QString& family)
{
    const std::scoped_lock lock(registry().mutex);
    // Tells whether a file was registered, not whether it can be loaded.
    return registry().families.contains(family);
}

QFont font(const QString& family, bool bold, bool italic)
{
    const std::scoped_lock lock(registry().mutex);
    const auto embedded = registry().families.find(family);
    if (embedded == registry().families.end())
        return withStyle(family, bold, italic);
    const Face& face = embedded->face();
    QFont font = withFallbacks(face.family);
    // The family name alone could match another face of the same family.
    font.setStyleName(face.style);
    // The style name picks the face; the weight makes fallback glyphs match it.
    font.setWeight(static_cast<QFont::Weight>(std::max(QFontDatabase::weight(face.family, face.style), 1)));
    font.setItalic(QFontDatabase::italic(face.family, face.style));
    return font;
}

QFont deviceFont(const QString& family, bool bold, bool italic)
{
    const std::scoped_lock lock(registry().mutex);
    return withStyle(family, bold, italic);
}

} // namespace vec::fonts
