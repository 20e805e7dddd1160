/*
 * Shows, read only, the daily report rows charged to one worker line. The caller says whether that
 * line comes from the plan, the archive or the maintenance record, and the matching module's
 * current record is taken when the form is built. m_charged looks the rows up and owns access to
 * them; the grid and the navigator both work on its dataset, so they move together.
 */
#include "machines/toolshop/forms/TfrmZplanDoDenVyk.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMarchiv.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

namespace {

// Must match the context written in the QT_TRANSLATE_NOOP captions below, or their translations
// are not found.
const char *const texts = "machines::toolshop::forms::TfrmZplanDoDenVyk";

// Picks the dataset whose current record is the line. It returns a reference to the module's own
// dataset, so the cursor position set by the calling screen is what counts.
const core::data::Dataset &workerLine(core::data::DataModules &modules,
                                      TfrmZplanDoDenVyk::Source source)
{
    switch (source) {
    case TfrmZplanDoDenVyk::Source::Plan: return modules.get<core::modules::TDM>().fftPlanPracForm;
    case TfrmZplanDoDenVyk::Source::Archive:
        return modules.get<core::modules::TDMarchiv>().fftUdrzbyPracA;
    // Leaves the switch for the return below it, which also gives the function a result for a
    // value outside the enumeration. With no default label, a compiler can warn when a new source
    // is not handled.
    case TfrmZplanDoDenVyk::Source::Record: break;
    }
    return modules.get<core::modules::TDM2>().fftUdrzbyPrac;
}

} // namespace

// Compares exactly, upper and lower case included: "plan" gives Plan, while "Plan", an empty text
// or an unknown word all end as Record.
TfrmZplanDoDenVyk::Source TfrmZplanDoDenVyk::sourceOf(const QString &argument)
{
    if (argument == u"plan"_s)
        return Source::Plan;
    if (argument == u"archive"_s)
        return Source::Archive;
    return Source::Record;
}

TfrmZplanDoDenVyk::TfrmZplanDoDenVyk(core::AppContext &context, Source source, QWidget *parent)
    : QDialog(parent)
    , m_charged(ui::forms::dataModules(context))
{
    setObjectName(u"TfrmZplanDoDenVyk"_s);
    setWindowTitle(tr("Pracovní výkazy s přiřazením"));
    resize(1000, 450);
    core::data::DataModules &modules = ui::forms::dataModules(context);
    const core::data::Dataset &line = workerLine(modules, source);
    // The line has to be open and on a record before its key can be read. Otherwise show is not
    // called, and the form still opens, without rows looked up for a line.
    core::data::runShowingErrors(&context.prompt, [&] {
        if (line.isActive() && !line.isEmpty())
            m_charged.show(ChargedReportRows::Line::of(line));
    });

    auto *column = new QVBoxLayout(this);
    // Built after the lookup, on the dataset held by m_charged, which is a member and so stays
    // available as long as the form is in use.
    m_grid = new ui::forms::DatasetGrid(m_charged.rows(), context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    m_grid->setColumns(
        {{u"OsobniCislo"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Osobní číslo"), 8},
         {u"Datum"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Datum"),
          10},
         {u"Smena"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Směna"),
          4},
         {u"PorVyk"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "ř."), 4},
         {u"JineEvCis"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Jiný kód nástroje"),
          15},
         {u"EvidCislo"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Kód nástroje"), 15},
         {u"JePokrVyk"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk",
                            "Jde o pokračování práce z minulých dnů?"),
          8},
         {u"CasStart"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Čas startu práce"), 8},
         {u"CasKon"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Čas konce práce"), 8},
         {u"DatKon"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Datum konce práce"),
          10},
         {u"DobaPrace"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Doba práce (hodin)"),
          8},
         {u"Text30"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Krátký text"), 20},
         {u"TypPr"_s, QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "TypPráce"),
          6},
         {u"JeKonVyk"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk",
                            "Práce na nástroji ukončena?"),
          8},
         {u"NazevLookUp"_s,
          QT_TRANSLATE_NOOP("machines::toolshop::forms::TfrmZplanDoDenVyk", "Název nástroje"), 30}},
        texts);
    m_grid->setReadOnly(true);
    column->addWidget(m_grid, 1);
    auto *navigator = new ui::forms::DatasetNavigator(m_charged.rows(), context.prompt, this);
    navigator->setObjectName(u"DBNavigator1"_s);
    // Movement buttons alone, in keeping with the read-only grid; the navigator shares the grid's
    // dataset, so its buttons move the grid's current row.
    navigator->setVisibleButtons(
        {ui::forms::DatasetNavigator::Button::First, ui::forms::DatasetNavigator::Button::Prior,
         ui::forms::DatasetNavigator::Button::Next, ui::forms::DatasetNavigator::Button::Last});
    column->addWidget(navigator);
}

} // namespace machines::toolshop::forms
