#pragma once

#include <QHash>
#include <QStringList>

#include <functional>

namespace ui {

/// The styles of one kind of control.
template<typename Kind>
class StyleProvider {
public:
    using Initializer = std::function<void(Kind&)>;

    void setDefault(Initializer initializer) { default_ = std::move(initializer); }
    void add(const QString& name, Initializer initializer) { named_.insert(name, std::move(initializer)); }
    [[nodiscard]] bool has(const QString& name) const { return named_.contains(name); }
    [[nodiscard]] QStringList names() const { return named_.keys(); }

    /// Runs the styles of the control's registered names, in their order; the default only if it has none.
    void apply(Kind& control) const
    {
        bool styled = false;
        for (const QString& name : QStringList(control.styleNames())) {
            if (const Initializer initializer = named_.value(name)) {
                initializer(control);
                styled = true;
            }
        }
        if (!styled && default_)
            default_(control);
    }

private:
    Initializer default_;
    QHash<QString, Initializer> named_;
};

/// The kinds are Label, Button, ToggleButton, ButtonGroup, TabBar, ToggleSwitch, TextInput, Header, ScrollContainer,
/// Panel, PanelScreen, Alert, ListView, GroupedListView, ListRow, GroupedListRow and GroupHeader. Any other class is
/// styled as the nearest of them that it derives from.
template<typename Kind>
[[nodiscard]] StyleProvider<Kind>& styles()
{
    static StyleProvider<Kind> provider;
    return provider;
}

} // namespace ui
