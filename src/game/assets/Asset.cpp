/*
 * Turns an entry of an art table into a vector tree that is ready to draw, and expands compact
 * table rows into entries. makeSymbol() creates the tree; getInstance() then adds the filters, the
 * extra pixel and the cluster's frame, in that order.
 */
#include "game/assets/Asset.h"

#include "game/art/Art.h"
#include "game/localization/LocaleManager.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Logger.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Timeline.h"

#include <QRegularExpression>

namespace brivio {

namespace {

const runtime::Logger logger{"Asset"};

// A symbol without a timeline throws, as no frame can be chosen; a missing label is only logged,
// and the frame stays where it is.
void showClusterFrame(vec::Container& instance, const QString& symbol)
{
    auto* timeline = dynamic_cast<vec::Timeline*>(&instance);
    if (!timeline)
        throw runtime::Error(symbol + " is not a timeline symbol");
    const QString cluster = LocaleManager::cluster();
    if (timeline->hasLabel(cluster))
        timeline->gotoAndStop(cluster);
    else
        logger.error("{0} is missing the {1} frame label! Falling back to the first frame of the asset.", symbol,
                     cluster);
}

vec::ContainerPtr wrapped(vec::NodePtr content)
{
    auto wrapper = std::make_shared<vec::Container>();
    wrapper->addChild(std::move(content));
    return wrapper;
}

vec::ContainerPtr withExtraPixel(const vec::ContainerPtr& instance)
{
    const auto pixel = std::make_shared<vec::Shape>();
    // The pixel lies just beyond the art: a drawing of 100 by 50 from the origin grows to 101 by
    // 51.
    pixel->fillRect({instance->width(), instance->height(), 1, 1}, Qt::transparent);
    auto wrapper = wrapped(pixel);
    wrapper->addChild(instance);
    return wrapper;
}

QStringList expandRun(const QString& name)
{
    static const QRegularExpression run(R"(^(\w+)\{(\d+)\.\.(\d+)\}(\w*)$)");
    const auto match = run.match(name);
    if (!match.hasMatch())
        return {name};
    const int last = match.captured(3).toInt();
    QStringList names;
    // The step is chosen anew each round, so a run may also fall, as 31..1 does. Equal ends give
    // one name, because the end is tested after adding.
    for (int number = match.captured(2).toInt();; number += number < last ? 1 : -1) {
        names << match.captured(1) + QString::number(number) + match.captured(4);
        if (number == last)
            return names;
    }
}

} // namespace

vec::ContainerPtr Asset::makeSymbol() const
{
    vec::ContainerPtr instance = art::symbols().create(symbol);
    // The cluster's frame is built here already, on the thread that builds the rest of the tree. With an extra
    // pixel the instance is refused later on, before any cluster is asked for.
    auto* timeline = dynamic_cast<vec::Timeline*>(instance.get());
    if (isLocalized && !add1Px && timeline && timeline->hasLabel(LocaleManager::cluster()))
        timeline->gotoAndStop(LocaleManager::cluster());
    return instance;
}

vec::ContainerPtr Asset::getInstance(vec::ContainerPtr instance) const
{
    if (!filters.empty())
        instance->filters = filters;
    if (add1Px)
        instance = withExtraPixel(instance);
    if (!isLocalized)
        return instance;

    // The wrapper is a still picture, so it is drawn once, and its filters count in its bounds.
    showClusterFrame(*instance, symbol);
    auto wrapper = wrapped(instance);
    // The wrapper's own list is empty, so the swap also clears the filters of the instance;
    // otherwise they would be applied twice.
    std::swap(wrapper->filters, instance->filters);
    return wrapper;
}

QRectF Scale9Asset::getGrid(double scale) const
{
    // At scale 2, lines at left 30, top 24, right 35 and bottom 62 give the rectangle from (60,
    // 48) to (70, 124).
    return {QPointF(left, top) * scale, QPointF(right, bottom) * scale};
}

std::vector<FixedSizeAsset> expand(std::initializer_list<FixedSizeAssets> rows)
{
    std::vector<FixedSizeAsset> assets;
    for (const FixedSizeAssets& row : rows) {
        // Names need exactly one blank between them: split() keeps empty parts, and two blanks
        // would make an entry with no name.
        for (const QString& name : QString(row.symbols).split(' ')) {
            for (const QString& symbol : expandRun(name))
                assets.push_back({{symbol, row.filters, row.add1Px, row.isLocalized}});
        }
    }
    return assets;
}

} // namespace brivio
