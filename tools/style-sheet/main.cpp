#include "game/assets/Assets.h"
#include "game/cache/Cache.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/localization/LocaleManager.h"
#include "game/model/Locale.h"
#include "game/theme/AppTheme.h"
#include "platform/display/Quad.h"
#include "platform/display/Rendering.h"
#include "platform/ui/ListRow.h"
#include "platform/ui/StyleProvider.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

// brivio-style-sheet FOLDER [SCALE]: writes one picture each of the button, label and list-row styles.

namespace {

using namespace brivio;

using Sample = std::function<ui::ControlPtr(const QString& style)>;

struct Cell {
    QString style;
    ui::ControlPtr control;
};

template<class Kind>
void collect(std::vector<Cell>& cells, const Sample& makeSample)
{
    QStringList styles = ui::styles<Kind>().names();
    styles.sort();
    for (const QString& style : styles)
        cells.push_back({style, makeSample(style)});
}

/// The ground is a middle blue, on which both the light and the dark labels show.
bool writeSheet(const std::vector<Cell>& cells, QSizeF designCell, int columns, const QString& file)
{
    const QSizeF cell = designCell * App::scale;
    const auto sheet = make<display::Container>();
    const auto rows = (std::ssize(cells) + columns - 1) / columns;
    sheet->add<display::Quad>(cell.width() * columns, cell.height() * static_cast<double>(rows), 0x5B9BC4);
    for (int index = 0; const auto& [style, control] : cells) {
        const auto [row, column] = std::div(index++, columns);
        const QPointF corner(cell.width() * column + 10_dp, cell.height() * row + 4_dp);
        sheet->add<ui::Label>(style, vec::TextFormat{"Lato", 14_dp})->setPosition(corner);
        sheet->addChild(control)->setPosition(corner + QPointF(0, 22_dp));
        control->validate();
    }
    sheet->validate();
    return display::renderToImage(*sheet).save(file);
}

bool writeButtons(const QString& file)
{
    std::vector<Cell> cells;
    collect<ui::Button>(cells, [](const QString& style) {
        const auto button = ControlFactory::getButton({}, style);
        button->validate();
        const bool isIconOnly =
            button->icons().up && button->explicitWidth() && (button->width() <= 100_dp || style.contains(".Home."));
        button->setLabel(isIconOnly || !style.startsWith("Buttons.") ? "" : "Play");
        return button;
    });
    collect<ui::ToggleButton>(cells, [](const QString& style) {
        const auto button = ControlFactory::getToggleButton({}, style);
        button->setSelected(true);
        return button;
    });
    return writeSheet(cells, {300, 140}, 7, file);
}

bool writeLabels(const QString& file)
{
    std::vector<Cell> cells;
    collect<ui::Label>(cells, [](const QString& style) { return ControlFactory::getLabel("Légume 42", style); });
    return writeSheet(cells, {320, 100}, 6, file);
}

bool writeRows(const QString& file)
{
    std::vector<Cell> cells;
    collect<ui::GroupedListRow>(cells, [](const QString& style) {
        const auto row = make<ui::GroupedListRow>();
        row->setData({AppAssets::getFixed("CoinsSymbol"), "Marguerite"_markup,
                      ControlFactory::getButton({}, ButtonsTheme::CHAT)});
        row->setStyleName(style);
        row->setWidth(480_dp);
        return row;
    });
    return writeSheet(cells, {500, 150}, 4, file);
}

void buildTheme()
{
    Cache::locale.put(make<Locale>("UK", "en", "GB"));
    LocaleManager::init([] {}, [] {});
    for (const ArtGroup group : ART_GROUPS)
        initAssets(group, App::scale, [] {});
    AppTheme::initialize();
}

} // namespace

int main(int argc, char** argv)
{
    test::useHeadlessPlatform();
    const QGuiApplication application(argc, argv);
    const QString folder = QGuiApplication::arguments().value(1);
    App::scale = QGuiApplication::arguments().value(2, "1").toDouble();
    if (folder.isEmpty() || App::scale <= 0 || !QDir().mkpath(folder)) {
        std::cerr << "Usage: brivio-style-sheet FOLDER [SCALE]\n";
        return 1;
    }
    const test::Sandbox sandbox;
    buildTheme();
    return writeButtons(folder + "/buttons.png") && writeLabels(folder + "/labels.png")
            && writeRows(folder + "/rows.png")
        ? 0
        : 1;
}
