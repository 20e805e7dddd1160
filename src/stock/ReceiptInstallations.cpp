/*
 * Reads the installation switches of the receipt form from the settings into a plain structure of
 * flags, which other code then takes by value or reference.
 */
#include "stock/ReceiptInstallations.h"

#include "core/modules/tdm2/InstallationRule.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace stock {

ReceiptInstallations ReceiptInstallations::read(core::modules::TDM &main)
{
    // Builds the full setting name from its middle part: "Laboratory" becomes
    // "Stock/ReceiptLaboratoryInstallation". These strings are the lookup keys, so renaming one
    // detaches the flag from settings already stored; the field names are free, as
    // orderNumberCaption with its key "OrderNumber" shows.
    const auto rule = [&main](const QString &name) {
        return core::modules::tdm2::installationRule(main,
                                                     u"Stock/Receipt"_s + name + u"Installation"_s);
    };
    ReceiptInstallations installations;
    installations.orderNumberCaption = rule(u"OrderNumber"_s);
    installations.workerDimensions = rule(u"WorkerDimensions"_s);
    installations.deliveryNote = rule(u"DeliveryNote"_s);
    installations.costCentre = rule(u"CostCentre"_s);
    installations.supplierName = rule(u"SupplierName"_s);
    installations.severalMaterials = rule(u"SeveralMaterials"_s);
    installations.requiredHead = rule(u"RequiredHead"_s);
    installations.laboratory = rule(u"Laboratory"_s);
    installations.notesCleared = rule(u"NotesCleared"_s);
    installations.orderedFloor = rule(u"OrderedFloor"_s);
    installations.lineDates = rule(u"LineDates"_s);
    installations.notes = rule(u"Notes"_s);
    return installations;
}

} // namespace stock
