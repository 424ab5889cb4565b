#pragma once

#include "game/controls/dialogs/ListPanelPopUp.h"
#include "game/model/BackendError.h"
#include "game/model/StoreProductId.h"

namespace brivio {

struct ProductDescriptor : Descriptor {
    Ref<StoreProductId> product;

    [[nodiscard]] bool isEqual(const Descriptor& other) const override;
    [[nodiscard]] bool isUpToDate(const Descriptor& other) const override;
};

/// A shop's list. Nothing is sold, so the only product is the way to the offer wall.
class StorePanelPopUp : public ListPanelPopUp {
public:
    using BuyCallback = ResultCallback<Ref<StoreProductId>>;

    StorePanelPopUp(RefList<StoreProductId> products, const QString& title, BuyCallback onBuy, Callback onClose = {});

    /// Null until the rows are built, and without an offer-wall row.
    [[nodiscard]] const ui::Ptr<ui::Button>& freeBtn() const { return freeBtn_; }
    void addBuyCallback(BuyCallback callback) { onBuyCallbacks_.push_back(std::move(callback)); }

private:
    void initialize() override;
    [[nodiscard]] int getCountDescriptors() const override { return static_cast<int>(products_.size()); }
    [[nodiscard]] DescriptorPtr getDescriptor(int index) override;
    void sortData() override;
    [[nodiscard]] QString getItemRendererName() const override;
    [[nodiscard]] QString getLastItemRendererName() const override;
    void buy(const Ref<StoreProductId>& product);

    RefList<StoreProductId> products_;
    std::vector<BuyCallback> onBuyCallbacks_;
    ui::Ptr<ui::Button> freeBtn_;
};

} // namespace brivio
