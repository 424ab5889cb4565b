/*
 * Renders the game's symbols, or random avatars, into one image file from the command line.
 * readOptions turns the arguments into Options, collect draws the exhibits they ask for, and
 * drawSheet arranges them, unless the bare option takes the first picture as it is. Errors thrown
 * on the way are printed and end the program with a failure code.
 */
#include "Sheet.h"

#include "game/art/Art.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Timeline.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>

#include <iostream>
#include <random>

using namespace brivio;
using tools::Exhibit;

namespace {

// readOptions fills the fields up to `avatars` by position, so their order here must match its
// initializer.
struct Options {
    QString file;
    QRegularExpression pattern;
    double scale = 1;
    int width = 0;
    QColor background;
    bool allFrames = false;
    int avatars = 0;
    bool bare = false;
    std::optional<QPoint> stretchAt;
};

Options readOptions(const QGuiApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the game's symbols side by side, with their names.");
    parser.addHelpOption();
    parser.addPositionalArgument("file", "The PNG file to write.");
    parser.addPositionalArgument("pattern", "A regular expression for the symbols' names.", "[pattern]");
    parser.addOptions({{"scale", "Pixels to a design pixel.", "factor", "1"},
                       {"width", "The width of the sheet.", "pixels", "1560"},
                       {"background", "The colour of the sheet.", "colour", "#1F7DB5"},
                       {"frames", "Show every frame of a timeline."},
                       {"stretch", "Also show each symbol stretched at this point, as a sliced skin is.", "x,y"},
                       {"avatars", "Show this many random avatars in place of symbols.", "count", "0"},
                       {"bare", "Write the first matching symbol alone, without a caption or a background."}});
    parser.process(application);
    if (parser.positionalArguments().isEmpty())
        parser.showHelp(EXIT_FAILURE);
    // Without a second argument the pattern is empty and matches every name, so all the symbols
    // are shown.
    Options options{parser.positionalArguments().value(0), QRegularExpression(parser.positionalArguments().value(1)),
                    parser.value("scale").toDouble(),      parser.value("width").toInt(),
                    QColor(parser.value("background")),    parser.isSet("frames"),
                    parser.value("avatars").toInt()};
    options.bare = parser.isSet("bare");
    // An option that was not given splits into one part, not two, and leaves stretchAt unset.
    if (const QStringList point = parser.value("stretch").split(','); point.size() == 2)
        options.stretchAt = QPoint(point[0].toInt(), point[1].toInt());
    return options;
}

/// The picture with one column repeated `extra` times.
QImage widened(const QImage& picture, int column, int extra)
{
    // For a picture 100 wide with column 40 and 20 extra, columns 0 to 39 stay in place, column 40
    // fills 40 to 59, and the rest, from column 40 on, moves to 60 to 119.
    QImage result = vec::makeBitmap(picture.size() + QSize(extra, 0));
    QPainter painter(&result);
    painter.drawImage(0, 0, picture, 0, 0, column, picture.height());
    painter.drawImage(QRect(column, 0, extra, picture.height()), picture, QRect(column, 0, 1, picture.height()));
    painter.drawImage(column + extra, 0, picture, column, 0);
    return result;
}

QImage stretched(const QImage& picture, QPoint at, QSize extra)
{
    // Swaps x and y, and undoes itself when applied twice. Rows can thus be repeated by widened
    // too: the picture is turned, widened at at.y() and turned back.
    const QTransform transposition(0, 1, 1, 0, 0, 0);
    const QImage wide = widened(picture, at.x(), extra.width());
    return widened(wide.transformed(transposition), at.y(), extra.height()).transformed(transposition);
}

void addSymbol(std::vector<Exhibit>& exhibits, const QString& name, const Options& options)
{
    const vec::ContainerPtr symbol = art::symbols().create(name);
    const QImage picture = vec::toBitmap(*symbol, options.scale);
    exhibits.push_back({name, picture});
    // The picture is already scaled, so the point and the extra size must be scaled as well: at a
    // scale of 2, the point 10,5 becomes 20,10 and 120 extra pixels become 240.
    if (options.stretchAt)
        for (const QSize extra : {QSize(120, 0), QSize(200, 40)})
            exhibits.push_back({{}, stretched(picture, *options.stretchAt * options.scale, extra * options.scale)});
    // Null for a symbol that is not a timeline, which ends the loop before it starts. Frames count
    // from 1, and the loop begins at 2 because the picture above stands for the first.
    auto* timeline = dynamic_cast<vec::Timeline*>(symbol.get());
    for (int frame = 2; options.allFrames && timeline && frame <= timeline->totalFrames(); ++frame) {
        timeline->gotoAndStop(frame);
        exhibits.push_back({QString::number(frame), vec::toBitmap(*timeline, options.scale)});
    }
}

Exhibit randomAvatar(std::mt19937& random, double scale)
{
    const vec::ContainerPtr avatar = art::symbols().create("ShareResultAvatar");
    avatar->part("rcgBG").visible = false;
    QStringList indices;
    for (const char* layer : {"hairs", "faces", "mouths", "eyes", "accessories"}) {
        auto& parts = avatar->part<vec::Timeline>(layer);
        parts.gotoAndStop(std::uniform_int_distribution(1, parts.totalFrames())(random));
        // The caption counts from 0 where frames count from 1: frames 1, 4, 2, 3 and 1 read "0 3 1
        // 2 0".
        indices << QString::number(parts.currentFrame() - 1);
    }
    // Takes the frame drawn for `hairs` rather than a random one of its own, so that the two
    // layers agree. It has to follow the loop that picks that frame.
    avatar->part<vec::Timeline>("bgHairs").gotoAndStop(avatar->part<vec::Timeline>("hairs").currentFrame());
    return {indices.join(' '), vec::toBitmap(*avatar, scale)};
}

std::vector<Exhibit> collect(const Options& options)
{
    std::vector<Exhibit> exhibits;
    // Left at its default seed, so running the program again with the same count draws the same
    // avatars.
    std::mt19937 random;
    for (int count = 0; count < options.avatars; ++count)
        exhibits.push_back(randomAvatar(random, options.scale));
    // Symbols are collected only when no avatars were asked for, so the pattern, frames and
    // stretch options have no effect on avatars.
    if (exhibits.empty())
        for (const QString& name : art::symbols().names().filter(options.pattern))
            addSymbol(exhibits, name, options);
    return exhibits;
}

} // namespace

int main(int argc, char** argv)
try {
    // Must be set before the application is made, which picks its platform then. This one needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const Options options = readOptions(application);
    const std::vector<Exhibit> exhibits = collect(options);
    // Checked before front(), which must not be called on an empty list. Without the bare option
    // an empty list is no error: drawSheet returns a blank sheet of 11 by 11 pixels, its 1 by 1
    // start plus the gap.
    if (options.bare && exhibits.empty())
        throw std::runtime_error("No symbol matches");
    const QImage sheet =
        options.bare ? exhibits.front().picture : tools::drawSheet(exhibits, options.width, options.background);
    if (!sheet.save(options.file))
        throw std::runtime_error("Cannot write " + options.file.toStdString());
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
