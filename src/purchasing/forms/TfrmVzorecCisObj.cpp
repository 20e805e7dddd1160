/*
 * Edits the numbering formula of the current order series directly in the data module's fftRadyObj
 * dataset, not in a copy. FormulaPieces builds the bound editors, the base dialog handles saving
 * and leaving, and store() hands the saving to OrderNumberFormula.
 */
#include "purchasing/forms/TfrmVzorecCisObj.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "purchasing/series/OrderNumberFormula.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FormulaPieces.h"
#include "ui/forms/ScreenServices.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

core::data::TableDataset &seriesOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMobj>().fftRadyObj;
}

} // namespace

TfrmVzorecCisObj::TfrmVzorecCisObj(core::AppContext &context, QWidget *owner)
    : InPlaceEditDialog(seriesOf(context), context.prompt, false, owner)
    , m_context(context)
    , m_series(seriesOf(context))
{
    setObjectName(u"TfrmVzorecCisObj"_s);
    setWindowTitle(tr("Vzorec pro číslování objednávek"));
    const ui::forms::FormulaPieces pieces(m_series, context.prompt, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pieces.included(u"JeCisObj"_s));
    layout->addWidget(pieces.order(u"PorCisObj"_s));
    // The callback takes the local pieces by reference and sets m_digits and m_digitsLabel, so it
    // has to run within this call; showDigits() below already uses both.
    layout->addWidget(
        pieces.variables(u"VzorCisObj"_s, [this, &pieces](QFormLayout &rows, QWidget *group) {
            rows.addRow(tr("doplnit nuly"), pieces.editor(u"VzorCisObjNuly"_s, group));
            m_digits = pieces.editor(u"VzorCisObjMist"_s, group);
            m_digitsLabel = new QLabel(tr("místné"), group);
            rows.addRow(m_digitsLabel, m_digits);
        }));
    // The digits show only while zeros are filled in.
    connect(&m_series, &core::data::Dataset::rowChanged, this, &TfrmVzorecCisObj::showDigits);
    // The signal reports later changes only, so the first state is set by hand.
    showDigits();

    addSaveAndBack(layout);
}

void TfrmVzorecCisObj::showDigits()
{
    // The active check comes first, so that no field is read from a closed dataset.
    const bool zeros = m_series.isActive() && m_series[u"VzorCisObjNuly"_s].asBool();
    m_digits->setVisible(zeros);
    m_digitsLabel->setVisible(zeros);
}

bool TfrmVzorecCisObj::store()
{
    // The result of save() tells the base dialog whether the formula was stored.
    return series::OrderNumberFormula(m_series, m_context.prompt).save();
}

} // namespace purchasing
