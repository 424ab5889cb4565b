#pragma once

#include "game/screens/results/ResultsScreenContent.h"
#include "platform/ui/Screen.h"

namespace brivio {

/// A screen that shows one results content over the whole stage. The back key does nothing here: a results screen is
/// left only through its own buttons.
class ResultsScreen : public ui::Screen {
public:
    ResultsScreen();

protected:
    void initialize() override;
    /// Makes `content`. Every screen of the family overrides it.
    virtual void setContent();

    Ptr<ResultsScreenContent> content;
};

} // namespace brivio
