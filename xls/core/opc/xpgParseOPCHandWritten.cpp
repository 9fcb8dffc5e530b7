// The members of the relationship-part classes that their table leaves to be written by hand.

#include "xls/core/opc/xpgParseOPC.h"

namespace xls::xpgParseOPC {

// Only relationships are entered below the relationships element, so the child that ended is the last item.
void TCT_Relationships::HandleElementEnd() {
    if (!FOnRelationship || FRelationship->Count() == 0) {
        return;
    }
    FOnRelationship(FRelationship->GetItem(FRelationship->Count() - 1));
    FRelationship->Clear();
}

} // namespace xls::xpgParseOPC
