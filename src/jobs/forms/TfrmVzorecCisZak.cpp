/*
 * Edits the job numbering formula directly in the current row of the shared series dataset.
 * FormulaPieces builds the groups of inputs on that dataset's fields, and the inherited dialog
 * supplies the buttons and calls back into store.
 */
#include "jobs/forms/TfrmVzorecCisZak.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDMzak.h"
#include "jobs/SeriesFormula.h"
#include "ui/forms/FormulaPieces.h"
#include "ui/forms/ScreenServices.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmVzorecCisZak::TfrmVzorecCisZak(core::AppContext &context, QWidget *owner)
    : InPlaceEditDialog(ui::forms::dataModules(context).get<core::modules::TDMzak>().fftRadyZak,
                        context.prompt, false, owner)
    , m_context(context)
    , m_series(ui::forms::dataModules(context).get<core::modules::TDMzak>().fftRadyZak)
{
    setObjectName(u"TfrmVzorecCisZak"_s);
    setWindowTitle(tr("Vzorec pro číslování zakázek"));
    const ui::forms::FormulaPieces pieces(m_series, context.prompt, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pieces.included(u"JeCisZak"_s));
    layout->addWidget(pieces.order(u"PorCisZak"_s));
    layout->addWidget(pieces.variables(u"VzorCisZak"_s));
    addSaveAndBack(layout);
}

// Saving goes through SeriesFormula and not a bare post, so the formula's rules are applied; the
// returned value says whether it was saved.
bool TfrmVzorecCisZak::store()
{
    return SeriesFormula(m_series, m_context.prompt).save();
}

} // namespace jobs::forms
