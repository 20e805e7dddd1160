/*
 * Shows the current report's material rows in an editable grid and changes them in three ways:
 * typing, picking a code from the material card, and importing a workbook. The rows and the
 * current report both live in the shared TDMdiag module, so each action looks them up again
 * instead of holding a copy. Both imports follow one path: check the report, get the file, drop a
 * pending edit, run the import, then read the rows again through showImported().
 */
#include "failures/forms/ReportMaterialPage.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/forms/WaitCursor.h"
#include "failures/forms/MaterialImportWizard.h"
#include "failures/register/ReportMaterialImport.h"
#include "failures/register/ReportMaterialWizardImport.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QFileDialog>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

ReportMaterialPage::ReportMaterialPage(core::AppContext &context,
                                       const core::ScreenRegistry &screens, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
{
    setObjectName(u"ReportMaterialPage"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The grid is bound to the module's dataset here, so TDMdiag must be available before the page
    // is built.
    m_grid = new ui::forms::DatasetGrid(material(), context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid10"_s);
    m_grid->setColumns({{u"KodMat"_s, QT_TR_NOOP("Kód materiálu"), 14},
                        {u"JinyKodMat"_s, QT_TR_NOOP("Jiný kód"), 14},
                        {u"NazevCalc"_s, QT_TR_NOOP("Název"), 30},
                        {u"Mnozstvi"_s, QT_TR_NOOP("Množství"), 8},
                        {u"RealMnozstvi"_s, QT_TR_NOOP("Skut. množství"), 8},
                        {u"Rozdil"_s, QT_TR_NOOP("Rozdíl"), 8},
                        {u"MJcalc"_s, QT_TR_NOOP("MJ"), 5},
                        {u"KodModul"_s, QT_TR_NOOP("Modul"), 12},
                        {u"Pozn"_s, QT_TR_NOOP("Pozn"), 20}},
                       "failures::ReportMaterialPage");
    // These three columns cannot be typed into. The lookup gives a negative index for a column
    // that is not there, hence the test before indexing.
    for (const QString &computed : {u"NazevCalc"_s, u"Rozdil"_s, u"MJcalc"_s})
        if (const int at = m_grid->columns().indexOfField(computed); at >= 0)
            m_grid->columns()[at].designReadOnly = true;
    if (const int code = m_grid->columns().indexOfField(u"KodMat"_s); code >= 0)
        m_grid->columns()[code].ellipsisButton = true;
    connect(m_grid, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int position) {
        // The signal carries a column position, so the column is looked up at the click and its
        // field name compared; an ellipsis button on another column does nothing here.
        if (const ui::grid::GridColumn *c = m_grid->columnAt(position);
            c && c->fieldName.compare(u"KodMat"_s, Qt::CaseInsensitive) == 0)
            GridHlaseniMatEditButtonClick();
    });
    // Without a pop-up menu on the grid neither import action is created.
    if (QMenu *popup = m_grid->popupMenu()) {
        popup->addSeparator();
        QAction *import = popup->addAction(tr("Import XLSX"));
        import->setObjectName(u"ImportXLSX"_s);
        connect(import, &QAction::triggered, this, &ReportMaterialPage::ImportXLSXClick);
        // Designed hidden; the form designer may show it.
        QAction *wizard = popup->addAction(tr("Import"));
        wizard->setObjectName(u"Import1"_s);
        wizard->setVisible(false);
        connect(wizard, &QAction::triggered, this, &ReportMaterialPage::Import1Click);
    }
    column->addWidget(m_grid);
    // The default chooser, which setFileChooser() can replace. A cancelled dialog returns an empty
    // path, which ImportXLSXClick() takes as "no import".
    m_chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, tr("Import XLSX"), QString(),
                                            tr("xlsx (*.xlsx)"));
    };
}

core::data::TableDataset &ReportMaterialPage::material() const
{
    return ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().nxHlaseniMat;
}

// Gives 0 when the report list is closed or empty; the callers treat anything below 1 as "no
// report" and stop.
int ReportMaterialPage::currentReport() const
{
    const core::data::TableDataset &reports =
        ui::forms::dataModules(m_context).get<core::modules::TDMdiag>().fftHlaseniAll;
    return reports.isActive() && !reports.isEmpty() ? reports[u"PorHlas"_s].asInt() : 0;
}

void ReportMaterialPage::GridHlaseniMatEditButtonClick()
{
    // An empty material list is allowed here, as the picked code may become its first row; a
    // closed list, no current report or an absent card screen ends the call.
    core::data::TableDataset &rows = material();
    if (!rows.isActive() || currentReport() < 1 || !m_screens.contains(u"TfrmCisMat"_s))
        return;
    const QString current = rows.isEmpty() ? QString() : rows[u"KodMat"_s].asString();
    // The card refuses while it is open elsewhere: nothing is chosen then.
    const core::MaterialPick pick = core::pickMaterials(m_screens, m_context.shellValues, current);
    if (pick.chosen.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // One row takes one code: if several materials were chosen, the first is used and the rest
        // are ignored.
        const QString code = pick.chosen.first();
        // Read before the row enters editing, so a query that throws leaves the row as it was. The
        // code is passed as a parameter, not joined into the SQL text.
        const QVariant other = m_context.connection.scalar(
            u"SELECT JinyKodMat FROM MatCis WHERE KodMat = ?"_s, {code});
        // An empty list gets a new row and a browsed row is put into editing. A row already being
        // edited is left in that state, so a quantity typed but not yet posted is stored together
        // with the new code.
        if (rows.isEmpty())
            rows.append();
        else if (!rows.isEditing())
            rows.edit();
        rows[u"KodMat"_s] = code;
        rows[u"JinyKodMat"_s] = other;
        rows.post();
    });
}

void ReportMaterialPage::ImportXLSXClick()
{
    const int report = currentReport();
    if (report < 1)
        return;
    // A chooser replaced by an empty function counts as no file, as calling an empty std::function
    // would throw.
    const QString path = m_chooseFile ? m_chooseFile() : QString();
    if (path.isEmpty())
        return;
    core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // The right is loaded for the logged role at each import and handed to the import as its
    // permission to add materials to the card.
    const bool mayAdd = core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                            .right(u"EditMatCis"_s);
    core::data::TableDataset &rows = material();
    ReportMaterialImport::Result result;
    try {
        // The cursor's scope is the try block: it is destroyed before the catch body runs, so the
        // warning does not appear under a wait cursor.
        const core::services::WaitCursor wait;
        // A half-typed row is discarded, not posted, before the import starts. It stays discarded
        // even if the import then fails.
        if (rows.isEditing())
            rows.cancel();
        result = ReportMaterialImport(m_context.connection, mayAdd,
                                      core::services::XlsxLimits::read(m_context.registry))
                     .run(report, path);
    } catch (const MaterialImportError &error) {
        // Catches import errors alone; other exceptions pass on to the caller. The return skips
        // the reading of the rows.
        m_context.prompt.warning(tr("Chyba importu: ") + QString::fromUtf8(error.what()));
        return;
    }
    // One message for each added material, shown before the grid is read again: two additions give
    // two boxes in turn.
    for (const auto &[other, name] : std::as_const(result.added))
        m_context.prompt.message(tr("Jiný kód (JinyKodMat) :") + u"\r\n"_s + other + u"\r\n"_s
                                     + name + u"\r\n"_s + tr("doplněn do číselníku materiálu"),
                                 core::Prompt::Icon::Information);
    showImported();
}

void ReportMaterialPage::Import1Click()
{
    const int report = currentReport();
    if (report < 1)
        return;
    // The wizard lives on the stack, and its path and mapping are copied out after it is accepted.
    // Any other result leaves the rows and a pending edit untouched.
    MaterialImportWizard wizard(m_context.prompt, this);
    if (wizard.exec() != QDialog::Accepted)
        return;
    const QString path = wizard.path();
    const MaterialImportMapping mapping = wizard.mapping();
    core::data::TableDataset &rows = material();
    ReportMaterialWizardImport::Result result;
    try {
        const core::services::WaitCursor wait;
        if (rows.isEditing())
            rows.cancel();
        // Unlike the XLSX import, no right to add materials is looked up or passed.
        result = ReportMaterialWizardImport(m_context.connection,
                                            core::services::XlsxLimits::read(m_context.registry))
                     .run(report, path, mapping);
    } catch (const MaterialImportError &error) {
        m_context.prompt.warning(tr("Chyba importu: ") + QString::fromUtf8(error.what()));
        return;
    }
    // Told together after the commit, not a box a row while it runs.
    if (!result.told.isEmpty())
        m_context.prompt.warning(result.told.join(u'\n'));
    showImported();
}

void ReportMaterialPage::showImported()
{
    core::data::TableDataset &rows = material();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A closed dataset is left closed; refreshing is done just for an open one.
        if (rows.isActive())
            rows.refresh();
    });
}

} // namespace failures
