/*
 * Shows the dimensions table of TDMdiag in the shared code-list dialog, ordered by Dim. The
 * constructor hands the table to the base class, the destructor ends an unfinished edit and closes
 * it, so chosenDimension() has to be read while the dialog still exists.
 */
#include "stock/forms/TfrmCisDimenze.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"

using namespace Qt::StringLiterals;

namespace stock {

const ui::forms::CodeListDialog::Definition TfrmCisDimenze::definition{
    "stock::TfrmCisDimenze",
    QT_TRANSLATE_NOOP("stock::TfrmCisDimenze", "Číselník Dimenze"),
    u"Dim"_s,
    {{u"Dim"_s, QT_TRANSLATE_NOOP("stock::TfrmCisDimenze", "Dimenze"), 15},
     {u"Popis"_s, QT_TRANSLATE_NOOP("stock::TfrmCisDimenze", "Popis"), 40}},
};

namespace {

core::data::TableDataset &dimensions(core::modules::TDMdiag &diag)
{
    core::data::TableDataset &list = diag.nxCisDimenze;
    // An index chosen earlier is kept; byDim is set just when the dataset has no index name.
    if (list.indexName().isEmpty())
        list.setIndexName(u"byDim"_s);
    return list;
}

} // namespace

TfrmCisDimenze::TfrmCisDimenze(core::modules::TDMdiag &diag, core::Prompt &prompt, bool fromMenu,
                               QWidget *owner)
    : CodeListDialog(dimensions(diag), definition, prompt, owner)
    , m_diag(diag)
{
    setOpenedFromMenu(fromMenu);
}

TfrmCisDimenze::~TfrmCisDimenze()
{
    // The dataset belongs to the data module, so a half-typed row is dropped before closing.
    if (m_diag.nxCisDimenze.isEditing())
        m_diag.nxCisDimenze.cancel();
    m_diag.nxCisDimenze.close();
}

QString TfrmCisDimenze::chosenDimension() const
{
    const core::data::Dataset &list = m_diag.nxCisDimenze;
    return list.isActive() && !list.isEmpty() ? list[u"Dim"_s].asString() : QString();
}

} // namespace stock
