// Draws the pictures of the tutorial's questions into the JPEG files that the game carries, in the three sizes of
// the backend's question pictures.

#include "game/art/Art.h"
#include "game/model/Question.h"
#include "platform/vector/Bitmap.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <iostream>

using namespace brivio;

namespace {

constexpr int QUESTIONS = 3;
constexpr double DRAWING_SIDE = 144;

void write(const QString& folder, int question, int side)
{
    const vec::ContainerPtr drawing = art::symbols().create(QString("TutorialQuestion%1").arg(question));
    const QImage picture = vec::toBitmap(*drawing, side / DRAWING_SIDE);
    QImage square(side, side, QImage::Format_RGB888);
    square.fill(Qt::white);
    QPainter(&square).drawImage(0, 0, picture);

    QImageWriter writer(QDir(folder).filePath(QString("question%1-%2.jpg").arg(question).arg(side)), "jpg");
    writer.setQuality(88);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(square))
        throw std::runtime_error(writer.errorString().toStdString());
}

} // namespace

int main(int argc, char** argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: brivio-question-pictures FOLDER\n";
        return EXIT_FAILURE;
    }
    for (int question = 1; question <= QUESTIONS; ++question)
        for (const int side : Question::PICTURE_SIZES_FOR_QUALITY)
            write(argv[1], question, side);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
