/*
 * Runs the modal TfrmVyberSklad for callers that know only the StorePicker interface, and tells
 * them whether it was accepted.
 */
#include "stock/forms/StorePickerDialog.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMsklad.h"
#include "stock/forms/TfrmVyberSklad.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace stock {

StorePickerDialog::StorePickerDialog(core::AppContext &context)
    : m_context(context)
{
}

bool StorePickerDialog::pick(core::data::TableDataset &stores)
{
    auto &stock = m_context.modules->get<core::modules::TDMsklad>();
    Q_ASSERT(&stores == &stock.fftCisSklad);
    TfrmVyberSklad picker(stock, m_context.prompt, QApplication::activeWindow());
    // With no stores there is no current row to read Cislo from, so a null value is passed.
    picker.positionOn(stores.isEmpty() ? QVariant() : stores.field(u"Cislo"_s).value());
    return picker.exec() == QDialog::Accepted;
}

} // namespace stock
