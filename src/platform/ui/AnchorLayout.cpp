/*
 * Solves the anchors of a set of items along one axis at a time. The container's length is taken
 * as given or, when it is unknown, worked out from the items by measure(). Each item is then
 * placed against that length, after the siblings it is tied to, and the result is the length that
 * the placed items reach.
 */
#include "platform/ui/LayoutItem.h"

#include <set>

namespace ui {

namespace {

// What an item's anchors say about one axis.
struct Ties {
    struct Tie {
        std::optional<double> distance;
        ObjectPtr sibling;
    };

    Tie start;
    Tie end;
    Tie center;

    [[nodiscard]] bool stretches() const { return start.distance && end.distance; }
};

Ties tiesOf(const LayoutItem& item, Direction axis)
{
    if (!item.control() || !item.control()->anchors())
        return {};
    const Anchors& anchors = *item.control()->anchors();
    const auto tie = [](std::optional<double> distance, const Anchors::Sibling& sibling) {
        // A sibling counts only together with a distance. One that has expired leaves the tie to
        // the container.
        return Ties::Tie{distance, distance ? sibling.lock() : nullptr};
    };
    if (axis == Direction::Horizontal)
        return {tie(anchors.left, anchors.leftAnchor), tie(anchors.right, anchors.rightAnchor),
                tie(anchors.horizontalCenter, anchors.horizontalCenterAnchor)};
    return {tie(anchors.top, anchors.topAnchor), tie(anchors.bottom, anchors.bottomAnchor),
            tie(anchors.verticalCenter, anchors.verticalCenterAnchor)};
}

class AnchorSolver {
public:
    AnchorSolver(const LayoutItems& items, Direction axis, const Extent& extent)
        : items_(items)
        , axis_(axis)
        , extent_(extent)
    {
    }

    double solve()
    {
        // The total has to be settled before anything is placed, because end and centre ties are
        // reckoned from it.
        total_ = extent_.known() ? *extent_.known() : extent_.resolve(measure());
        double needed = total_;
        for (const LayoutItem& item : items_) {
            place(item);
            needed = std::max(needed, item.end(axis_));
        }
        return needed;
    }

private:
    double measure()
    {
        for (const LayoutItem& item : items_) {
            if (!tiesOf(item, axis_).stretches())
                item.relax(axis_, extent_.limit());
        }
        double needed = 0;
        for (const LayoutItem& item : items_) {
            const Ties ties = tiesOf(item, axis_);
            const bool loose = !ties.start.distance && !ties.end.distance && !ties.center.distance;
            // A centre offset counts twice, as the container's middle moves by only half of what
            // is added: an item 40 long with an offset of 10 needs 60, where it lies from 20 to
            // 60. An item without ties counts from its own position instead.
            const double around = loose ? item.start(axis_) : 2 * std::abs(ties.center.distance.value_or(0));
            needed = std::max(needed,
                              around + reach(item, &Ties::start) + item.naturalLength(axis_) + reach(item, &Ties::end));
        }
        return needed;
    }

    // The room that the chain of ties on one side of an item takes up.
    double reach(const LayoutItem& item, Ties::Tie Ties::*side, std::size_t depth = 0) const
    {
        const Ties::Tie tie = tiesOf(item, axis_).*side;
        // The depth limit ends a ring of siblings tied to one another. Without a ring, a distance
        // of 10 to a sibling 50 long, itself tied at 5, adds up to 65.
        const LayoutItem* sibling = depth < items_.size() ? find(tie.sibling) : nullptr;
        return tie.distance.value_or(0)
            + (sibling ? sibling->naturalLength(axis_) + reach(*sibling, side, depth + 1) : 0);
    }

    void place(const LayoutItem& item)
    {
        // Marked before its siblings are placed, so that each item is placed once and a ring of
        // ties does not recurse for ever.
        if (!placed_.insert(&item).second)
            return;
        const Ties ties = tiesOf(item, axis_);
        // A start tie runs from the sibling's far edge, an end tie back from its near edge. With a
        // total of 200, a start distance of 10 from a sibling that ends at 60 and an end distance
        // of 20, the item spans 70 to 180.
        const double start = pointOn(ties.start, 1, 0) + ties.start.distance.value_or(0);
        const double end = pointOn(ties.end, 0, total_) - ties.end.distance.value_or(0);
        if (ties.stretches())
            item.stretch(axis_, end - start);
        else
            item.relax(axis_, end - start);

        // Start wins over end, and end over centre. An item with none of them stays where it is.
        if (ties.start.distance)
            item.moveTo(axis_, start);
        else if (ties.end.distance)
            item.moveTo(axis_, end - item.length(axis_));
        else if (ties.center.distance)
            item.moveTo(axis_, pointOn(ties.center, 0.5, total_ / 2) + *ties.center.distance - item.length(axis_) / 2);
    }

    // A point along the tie's sibling, which is placed first.
    double pointOn(const Ties::Tie& tie, double share, double withoutSibling)
    {
        const LayoutItem* sibling = find(tie.sibling);
        if (!sibling)
            return withoutSibling;
        place(*sibling);
        return sibling->start(axis_) + share * sibling->length(axis_);
    }

    [[nodiscard]] const LayoutItem* find(const ObjectPtr& object) const
    {
        // A null object, or one outside this layout, is not found, and its tie then counts from
        // the container.
        const auto found = std::ranges::find(items_, object.get(), [](const auto& item) { return &item.object(); });
        return found == items_.end() ? nullptr : &*found;
    }

    const LayoutItems& items_;
    Direction axis_;
    Extent extent_;
    double total_ = 0;
    std::set<const LayoutItem*> placed_;
};

} // namespace

double arrangeAnchored(const LayoutItems& items, Direction axis, const Extent& extent)
{
    return AnchorSolver(items, axis, extent).solve();
}

} // namespace ui
