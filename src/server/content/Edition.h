#pragma once

#include "server/Records.h"
#include "server/content/ContentFile.h"

#include <QDir>

namespace brivio::server {

/// The catalogue and the texts in one language, as the records that an app update carries.
struct Edition {
    Edition(const QDir& folder, Language language);

    /// Null when there is none. A retired theme is found, but is not active.
    [[nodiscard]] Ref<Theme> findTheme(const QString& id) const;
    [[nodiscard]] std::vector<QString> activeThemeIds() const;

    /// These two add an inactive record, which is how a device learns that an id is gone.
    void retireCategory(const QString& id);
    void retireTheme(const QString& id);
    /// A device replaces a record only by a later one.
    void setRevisionDate(Date date);

    Language language;
    RefList<Category> categories;
    RefList<Theme> themes;
    RefList<Achievement> achievements;
    RefList<AppNotification> notifications;
    RefList<LocalizedString> texts;
};

} // namespace brivio::server
