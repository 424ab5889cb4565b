#pragma once

#include "game/Design.h"
#include "platform/ui/GroupedList.h"

namespace brivio {

struct ChampionshipRow;
struct CupRow;

/// Makes a row's control, told whether the row closes its group.
using HomeRowDescriptor = std::function<ui::ControlPtr(bool isLastItem)>;

class HomeGroupedListItemRenderer : public ui::Group {
public:
    HomeGroupedListItemRenderer();

    void setData(const HomeRowDescriptor& descriptor) { descriptor_ = descriptor; }

private:
    void initialize() override;

    HomeRowDescriptor descriptor_;
};

/// A gap, and under it a title bar unless the header is empty.
class HomeGroupedListHeaderRenderer : public ui::Group {
public:
    void setData(const QString& header);
};

/// A list of groups of rows of any kind.
class HomeGroupedList
    : public ui::GroupedListOf<HomeRowDescriptor, HomeGroupedListItemRenderer, HomeGroupedListHeaderRenderer> {
public:
    /// The insets are in design pixels.
    explicit HomeGroupedList(const Insets& insets = {0, 0, 15});

    /// The top label is markup. The bottom label may be empty, and the accessory null.
    [[nodiscard]] static HomeRowDescriptor getStandardDataDescriptor(ui::ObjectPtr icon, vec::Markup topLabel,
                                                                     QString bottomLabel, ui::ObjectPtr accessory);
    /// The same control passes from row to row when the list is rebuilt.
    [[nodiscard]] static HomeRowDescriptor getCustomDataDescriptor(ui::ControlPtr content);

    // The rows of the tournament ladder.
    /// A cup folded into one block, with its champions.
    [[nodiscard]] static HomeRowDescriptor getCupDataDescriptor(const CupRow& cup);
    /// The head of an unfolded cup; its champions are left out.
    [[nodiscard]] static HomeRowDescriptor getCupHeaderDataDescriptor(const CupRow& cup);
    [[nodiscard]] static HomeRowDescriptor getChampionshipDataDescriptor(const ChampionshipRow& championship);
    /// A championship row in the default title colour, unless the row names another.
    [[nodiscard]] static HomeRowDescriptor getCupFinaleDataDescriptor(const ChampionshipRow& finale)
    {
        return getChampionshipDataDescriptor(finale);
    }
};

} // namespace brivio
