#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Group.h"

namespace ui {

/// Toggle buttons of which one is selected, at first the first. Dispatches CHANGE. Until it is given another layout,
/// the tabs share its width equally and fill its height.
class TabBar : public Group {
public:
    using TabFactory = std::function<Ptr<ToggleButton>()>;

    explicit TabBar(QStringList labels = {});

    /// These two count until the bar is first drawn.
    void setTabFactory(TabFactory factory) { factory_ = std::move(factory); }
    void setTabStyleName(QString name) { tabStyleName_ = std::move(name); }

    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

protected:
    void arrange() override;
    void applyStyle() override;

private:
    void addTab(int index);

    QStringList labels_;
    TabFactory factory_ = [] { return make<ToggleButton>(); };
    QString tabStyleName_;
    std::vector<Ptr<ToggleButton>> tabs_;
    int selectedIndex_ = 0;
};

} // namespace ui
