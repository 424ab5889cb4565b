/*
 * Derives the content folder from the program's: /opt/app/bin gives /opt/app/share/brivio/content,
 * without checking that it exists.
 */
#include "server/Options.h"

#include <QCoreApplication>
#include <QDir>

namespace brivio::server {

QString installedContent()
{
    return installedContent(QCoreApplication::applicationDirPath());
}

QString installedContent(const QString& programFolder)
{
    return QDir::cleanPath(programFolder + "/../share/brivio/content");
}

} // namespace brivio::server
