/*
 * Borrows the stock module's shared list of movement kinds for the time of one picker. The range
 * is set while the base class is being constructed, and the destructor lifts it and returns to the
 * accepted kind.
 */
#include "stock/forms/TfrmVyberDrP.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "ui/forms/DatasetNavigator.h"

using namespace Qt::StringLiterals;

namespace stock {

const ui::forms::CodeListDialog::Definition TfrmVyberDrP::definition{
    "stock::TfrmVyberDrP",
    QT_TRANSLATE_NOOP("stock::TfrmVyberDrP", "Výběr druhu pohybu"),
    u"DrP"_s,
    {{u"Zn"_s, QT_TRANSLATE_NOOP("stock::TfrmVyberDrP", "Zn"), 3},
     {u"DrP"_s, QT_TRANSLATE_NOOP("stock::TfrmVyberDrP", "Kód"), 8},
     {u"NazevDrP"_s, QT_TRANSLATE_NOOP("stock::TfrmVyberDrP", "Název"), 40}},
};

namespace {

core::data::TableDataset &kindsOf(core::modules::TDMsklad &stock, const QString &zn)
{
    core::data::TableDataset &kinds = stock.fftDruhyPoh;
    // Equal start and end values keep just the rows with this Zn.
    kinds.setRange({zn}, {zn});
    return kinds;
}

} // namespace

TfrmVyberDrP::TfrmVyberDrP(core::modules::TDMsklad &stock, const QString &zn, core::Prompt &prompt,
                           QWidget *owner)
    : CodeListDialog(kindsOf(stock, zn), definition, prompt, owner)
    , m_stock(stock)
{
    setOpenedFromMenu(false);
}

TfrmVyberDrP::~TfrmVyberDrP()
{
    core::data::TableDataset &kinds = m_stock.fftDruhyPoh;
    // Lifting the range rereads the list: the kind chosen by OK stays current
    // for an opener that reads it after the picker is gone.
    const bool chosen = result() == QDialog::Accepted && kinds.isActive() && !kinds.isEmpty();
    // The values are copied out before the range goes, because the current row may change then. Zn
    // is part of the key since the full list holds other document kinds too.
    const QVariantList key =
        chosen ? QVariantList{kinds[u"Zn"_s].value(), kinds[u"DrP"_s].value()} : QVariantList();
    kinds.cancelRange();
    if (chosen)
        kinds.locate(u"Zn;DrP"_s, key);
}

} // namespace stock
