#pragma once

#include "game/controls/home/HomeHeadsUpDisplayer.h"
#include "game/theme/ButtonsTheme.h"
#include "platform/ui/List.h"

namespace brivio {

class HomeHeadsUpRandomGameDisplayer;
class HomeListHeader;

struct FullButtonRow {
    QString label;
    Callback onTriggered;
    const char* style = ButtonsTheme::GREEN_BIG;
};

struct SpacerRow {
    /// Whole device pixels.
    int height = 0;
};

struct HeaderRow {
    QString title;
};

/// It always closes its section.
struct RandomHeadsUpRow { };

using HomeSubScreenItemDescriptor = std::variant<FullButtonRow, SpacerRow, HeaderRow, HeadsUpRow, RandomHeadsUpRow>;

/// Shows any kind of row. It keeps the control of each kind that it has shown, since the list reuses it.
class HomeListItemRenderer : public ui::Control {
public:
    void setData(const HomeSubScreenItemDescriptor& descriptor);

private:
    void draw() override;

    void show(const FullButtonRow& row);
    void show(const SpacerRow& row);
    void show(const HeaderRow& row);
    void show(const HeadsUpRow& row);
    void show(const RandomHeadsUpRow& row);

    template<class Kind>
    Kind& reveal(Ptr<Kind>& child);

    Ptr<ui::Button> button_;
    Ptr<ui::Control> spacer_;
    Ptr<HomeListHeader> header_;
    Ptr<HomeHeadsUpDisplayer> headsUp_;
    Ptr<HomeHeadsUpRandomGameDisplayer> randomGame_;
    ui::Control* shown_ = nullptr;
    Callback onTriggered_;
};

using HomeSubScreenList = ui::List<HomeSubScreenItemDescriptor, HomeListItemRenderer>;

} // namespace brivio
