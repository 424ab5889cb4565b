// Writes every drawing in its prepared form, which the game embeds: the shapes parsed, the texts turned into
// outlines in their own fonts, the transforms and styles resolved.

#include "game/art/sources/ArtSources.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    try {
        const QByteArray prepared = brivio::art::sourceSymbols().prepare();
        QSaveFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::WriteOnly) || file.write(prepared) != prepared.size() || !file.commit()) {
            std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
