#include "server/Options.h"

#include <QCoreApplication>
#include <QDir>

namespace brivio::server {

QString installedContent()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/brivio/content");
}

} // namespace brivio::server
