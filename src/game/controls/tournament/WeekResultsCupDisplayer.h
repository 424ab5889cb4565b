#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/ui/Label.h"

namespace brivio {

/// A cup's title bar, with its name and its medal.
class WeekResultsCupHeader : public ui::Control {
public:
    WeekResultsCupHeader(int cup, const QString& title);

private:
    void draw() override;

    Ptr<ui::Label> title_;
    ui::ObjectPtr medal_;
};

/// A cup's champions, on its colour.
class WeekResultsResults : public ui::Control {
public:
    WeekResultsResults(int cup, RefList<Player> champions);

private:
    void draw() override;

    Ptr<ui::Label> title_;
    ui::ControlPtr champions_;
    /// Over the empty strip when there are no champions.
    Ptr<ui::Label> nobody_;
};

/// One cup's block in the results of a week.
class WeekResultsCupDisplayer : public ui::Control {
public:
    WeekResultsCupDisplayer(int cup, const QString& title, RefList<Player> champions);

private:
    void draw() override;

    Ptr<WeekResultsResults> results_;
    Ptr<WeekResultsCupHeader> header_;
};

} // namespace brivio
