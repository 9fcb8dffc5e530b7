/*
 * Gives each of the fourteen record items its value type and its grid caption, and builds a
 * controller that owns one placeholder object per item. The constructor adds the items in index
 * order, so an object's position in FItems is its item index, which GetItem relies on.
 */
#include "app/invoice/InvoiceRecords.h"

#include "app/invoice/InvoiceTexts.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"

#include <iterator>

namespace app {

ui::TuiValueTypeClass InvoiceItemValueType(int32_t item) {
    switch (item) {
    case iiLineNumber:
        return &ui::TuiIntegerValueType::Instance();
    case iiAmount:
        return &ui::TuiCurrencyValueType::Instance();
    case iiDeduction:
        return &ui::TuiFloatValueType::Instance();
    default:
        return &ui::TuiStringValueType::Instance();
    }
}

// Keeps the caption table at one entry per item, so ItemCaptions[item] is in range for every item
// from 0 to 13.
static_assert(std::size(InvoiceTexts::ItemCaptions) == InvoiceItemCount);

const char16_t* InvoiceItemCaption(int32_t item, bool amountsIncludeTax) {
    // Only the unit price and the amount change caption when amounts exclude tax. The table holds
    // their tax-inclusive captions.
    if (!amountsIncludeTax && item == iiUnitPrice) {
        return InvoiceTexts::PriceCaptionWithoutTax;
    }
    if (!amountsIncludeTax && item == iiAmount) {
        return InvoiceTexts::AmountCaptionWithoutTax;
    }
    return InvoiceTexts::ItemCaptions[item];
}

TInvoiceDataController::TInvoiceDataController(rtl::TComponent* owner) : ui::TuiDataController(owner) {
    for (int32_t item = 0; item < InvoiceItemCount; ++item) {
        // ChangeValueTypeClass gets the loop's index, which is the FItems position of the object
        // just added.
        FItems.push_back(std::make_unique<rtl::TObject>());
        AddItem(FItems.back().get());
        ChangeValueTypeClass(item, InvoiceItemValueType(item));
    }
}

TInvoiceDataController::~TInvoiceDataController() = default;

rtl::TObject* TInvoiceDataController::GetItem(int32_t index) const {
    // at() throws std::out_of_range for any index outside 0 to 13; a negative index becomes a huge
    // size_t and throws too.
    return FItems.at(static_cast<size_t>(index)).get();
}

} // namespace app
