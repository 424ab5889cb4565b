#pragma once

#include "platform/ui/GroupedList.h"
#include "platform/ui/Panel.h"

namespace brivio {

/// One row of a list pop-up: what it shows, and which item that is.
struct Descriptor : ui::RowData {
    virtual ~Descriptor() = default;

    /// Whether both rows stand for the same item.
    [[nodiscard]] virtual bool isEqual(const Descriptor& other) const = 0;
    /// Whether this row shows nothing that the other does not, so that the other may stay.
    [[nodiscard]] virtual bool isUpToDate(const Descriptor& other) const = 0;
};

using DescriptorPtr = std::shared_ptr<Descriptor>;

/// The base of the list pop-ups: an orange header with a close button over one list of rows.
class ListPanelPopUp : public ui::Panel {
public:
    explicit ListPanelPopUp(std::function<void()> onClose = {});

    /// Rebuilds the rows, one for each distinct item. It runs once by itself.
    void refresh();
    void addCloseCallback(std::function<void()> callback);

protected:
    [[nodiscard]] virtual int getCountDescriptors() const = 0;
    [[nodiscard]] virtual DescriptorPtr getDescriptor(int index) = 0;
    virtual void sortData() { }
    [[nodiscard]] virtual ui::Objects getHeaderLeftbutton();
    [[nodiscard]] virtual ui::Objects getHeaderRightbutton() { return {}; }
    [[nodiscard]] virtual QString getItemRendererName() const;
    [[nodiscard]] virtual QString getLastItemRendererName() const;
    [[nodiscard]] virtual ui::ScrollPolicy getVerticalScrollPolicy() const { return ui::ScrollPolicy::Off; }

    /// Calls the close callbacks, then slides out.
    virtual void closeBtnHandler();
    void removeIfPopup();
    void eraseDataProvider();
    void showLoading();
    void hideLoading();

    [[nodiscard]] const std::vector<DescriptorPtr>& descriptors() const { return descriptors_; }
    [[nodiscard]] ui::GroupedList& list() const { return *list_; }

    void initialize() override;
    void draw() override;

private:
    void addDescriptor(const DescriptorPtr& descriptor);

    std::vector<std::function<void()>> onCloseCallbacks_;
    std::vector<DescriptorPtr> descriptors_;
    display::Ptr<ui::GroupedList> list_;
    ui::ControlPtr loading_;
};

} // namespace brivio
