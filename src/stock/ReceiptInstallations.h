#pragma once

namespace core::modules {
class TDM;
}

namespace stock {

// Where installations differ on the receipt form, each switched by the
// workstation setting "Stock/Receipt<Name>Installation" holding the
// installation's code (Param.AdrKod), several separated by commas.
struct ReceiptInstallations
{
    // "Variab.symbol" is captioned "Číslo obj." (OrderNumber).
    bool orderNumberCaption = false;
    // The head shows "Dimenze1" (a worker's surname and first name) and
    // "Dimenze2" (a dimension) (WorkerDimensions).
    bool workerDimensions = false;
    // The head shows "Dimenze2" as the delivery note "Dodací list" (DeliveryNote).
    bool deliveryNote = false;
    // The head shows "Dimenze1" as the cost centre "Nakl.středisko" (CostCentre).
    bool costCentre = false;
    // Choosing a supplier writes his name into the head's Dim2 (SupplierName).
    bool supplierName = false;
    // The material picker takes several ticked materials at once (SeveralMaterials).
    bool severalMaterials = false;
    // The fix wants the accounting document, the supplier and every line's
    // cost centre (RequiredHead).
    bool requiredHead = false;
    // New materials received are listed for a laboratory check (Laboratory).
    bool laboratory = false;
    // A material's notes StrM01-StrM03 go once its stock reaches its
    // minimum (NotesCleared).
    bool notesCleared = false;
    // A receipt from an order leaves the ordered quantity at zero at least
    // and moves the expected date only forward; a repair order (type "002")
    // takes its materials out of the category "Oprava" (OrderedFloor).
    bool orderedFloor = false;

    // The lines' Dim1 holds a date, typed into a date editor by users whose
    // role may change the plan calendar (LineDates).
    bool lineDates = false;

    // The note panel shows the notes StrM01-StrM03 of the materials chosen
    // (Notes).
    bool notes = false;

    static ReceiptInstallations read(core::modules::TDM &main);
};

} // namespace stock
