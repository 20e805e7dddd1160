/*
 * Lists rows of a dataset that is borrowed from the TDMdiag module rather than created here. The
 * constructor does all the work: it opens the dataset if needed, moves to its last row, then
 * builds a grid and a navigator over it, so both follow one cursor.
 */
#include "machines/forms/TfrmPrehledDavek.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "machines/forms/DiagnosticsPageParts.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

TfrmPrehledDavek::TfrmPrehledDavek(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(u"TfrmPrehledDavek"_s);
    setWindowTitle(tr("Přehled importovaných dávek"));
    core::data::TableDataset &headers =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftDenikDgDavH;
    // The steps share one lambda, so if opening throws, the format and the move to the last row
    // are skipped.
    core::data::runShowingErrors(&context.prompt, [&] {
        // A dataset that is already open is not reopened here; only its cursor moves.
        if (!headers.isActive())
            headers.open();
        headers[u"SumDavkaDg"_s].setDisplayFormat(u",0.000"_s);
        headers.last();
    });
    // The macro only marks the captions for translation. The list is built once, so text
    // translated here would stay in the language of the first opening.
    static const std::vector<ui::kit::ListColumn> columns{
        {u"CisDavky"_s, QT_TRANSLATE_NOOP("machines::TfrmPrehledDavek", "Č.dávky")},
        {u"DatCasOdectuMin"_s, QT_TRANSLATE_NOOP("machines::TfrmPrehledDavek", "DatumMin")},
        {u"DatCasOdectuMax"_s, QT_TRANSLATE_NOOP("machines::TfrmPrehledDavek", "DatumMax")},
        {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::TfrmPrehledDavek", "Kdo")},
        {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::TfrmPrehledDavek", "Kdy")},
        {u"PocV"_s, QT_TRANSLATE_NOOP("machines::TfrmPrehledDavek", "PočetVět")},
        {u"SumDavkaDg"_s, QT_TRANSLATE_NOOP("machines::TfrmPrehledDavek", "SumaDávky")}};
    auto *column = new QVBoxLayout(this);
    m_grid =
        DiagnosticsPageParts::readOnlyList(headers, u"SMDBGrid1"_s, columns, context.prompt, this);
    // This context must match the one in the marks above, or the captions' translations are not
    // found.
    m_grid->setColumns(columns, "machines::TfrmPrehledDavek");
    column->addWidget(m_grid, 1);
    column->addWidget(DiagnosticsPageParts::browsingNavigator(headers, context.prompt, this));
    resize(760, 420);
}

} // namespace machines
