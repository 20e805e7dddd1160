/*
 * Builds the print button with its drop-down menu and binds the entries to actions on the shared
 * report dataset. Print and layout entries go through one helper that makes a short-lived
 * ReportPrints per click, while the list exports go to the export wizard or to the Excel export.
 * Nothing is printed or read while the menu is built: selection, columns, print services and file
 * chooser are looked up when an entry is triggered. Errors of the print and wizard entries are
 * shown through the context's prompt.
 */
#include "failures/forms/ReportPrintMenu.h"

#include "failures/forms/RegisterText.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "failures/forms/ReportCostLayout.h"
#include "failures/forms/ReportExcelExport.h"
#include "failures/forms/ReportPanelPlus.h"
#include "failures/forms/ReportPrints.h"
#include "failures/notify/ReportPdf.h"
#include "failures/register/ReportSummary.h"
#include "ui/forms/ExportWizard.h"
#include "ui/grid/GridColumns.h"
#include "failures/forms/TfrmHlaseni.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QStandardPaths>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

ReportPrintMenu::ReportPrintMenu(TfrmHlaseni &form, QWidget *bar)
    : QObject(&form)
    , m_form(form)
    , m_desktop(std::make_unique<core::services::DesktopServicesOpener>())
{
    m_button = new QToolButton(bar);
    m_button->setObjectName(u"btnTisk"_s);
    m_button->setText(registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Tisk")));
    // The button has no action of its own; a click opens the menu at once.
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_button);
    m_menu->setObjectName(u"PopupMenuTisk"_s);
    core::AppContext &context = form.appContext();
    // The menu actions keep this reference, so the data module has to outlive the menu.
    core::data::TableDataset &reports =
        ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftHlaseniAll;
    // Adds one print entry. The services are asked for at each click and the entry does nothing
    // when there are none. The callable is copied into the connection because the helper's
    // arguments are gone by the time the user clicks; context is kept by reference.
    const auto item = [&](QMenu *on, const QString &name, const char *caption, auto run) {
        QAction *action = on->addAction(registerText(caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [&context, run] {
            if (reporting::ReportingServices *prints = reporting::printsOf(context))
                core::data::runShowingErrors(&context.prompt, [&] { run(ReportPrints(*prints)); });
        });
    };
    // Adds the pair of entries that edit and reset one layout. The number keeps the object names
    // apart: 2 gives Editacevlastnablony2 and Nastavitzptpvodnablonu2. The key is captured by
    // value, as the lambdas outlive this call.
    const auto layoutItems = [&](QMenu *on, const QString &key, int number, const char *design) {
        const QString n = QString::number(number);
        item(on, u"Editacevlastnablony"_s + n, design,
             [key](ReportPrints prints) { prints.designLayout(key); });
        item(on, u"Nastavitzptpvodnablonu"_s + n,
             QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Nastavit zpět původní šablonu"),
             [key](ReportPrints prints) { prints.resetLayout(key); });
    };
    item(m_menu, u"selnkmaterilu1"_s,
         QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Aktuální hlášení"),
         [this, &reports](ReportPrints prints) {
             // The ticked rows are read at the click. With none ticked the list is empty and the
             // print takes the current row instead.
             prints.selnkmaterilu1Click(reports, m_form.SMDBGrid8()->SelectedRows().bookmarks());
         });
    layoutItems(m_menu, notify::ReportPdf::key, 1,
                QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Editace vlastní šablony"));
    m_menu->addSeparator();
    item(m_menu, u"Skladovkarta1"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Seznam hlášení"),
         [&reports](ReportPrints prints) { prints.Skladovkarta1Click(reports); });
    layoutItems(
        m_menu, ReportPrints::listKey, 2,
        QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Editace vlastní šablony Seznamu hlášení"));
    m_menu->addSeparator();
    QMenu *costs = m_menu->addMenu(
        registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Aktuální hlášení - náklady")));
    costs->setObjectName(u"Aktulnhlennklady1"_s);
    item(costs, u"Aktulnhlennklady2"_s,
         QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Aktuální hlášení - náklady"),
         [this, &reports](ReportPrints prints) {
             // The summary belongs to a panel that may exist just for this call, so the whole
             // print has to happen inside the callback and must not keep the reference.
             m_form.panelPlus().withSummary(
                 [&](ReportSummary &summary) { prints.printCosts(reports, summary); });
         });
    layoutItems(costs, ReportCostLayout::key, 3,
                QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Editace vlastní šablony"));
    m_menu->addSeparator();
    // The list through the grid kit's export wizard: as it shows, or every field.
    const auto exportItem = [&](const QString &name, const char *caption, bool allFields) {
        QAction *action = m_menu->addAction(registerText(caption));
        action->setObjectName(name);
        // The flag is copied, since the helper's parameter ends with the constructor, while the
        // grid is fetched at the click so that the export gets the columns as they are then.
        connect(action, &QAction::triggered, this, [this, &context, &reports, allFields] {
            ui::forms::DatasetGrid *grid = m_form.SMDBGrid8();
            const ui::forms::ExportWizard::Setup setup{
                .caption = registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Hlášení")),
                .preset = {.format = ui::grid::GridExport::Format::Xlsx,
                           .path = QDir(QStandardPaths::writableLocation(
                                            QStandardPaths::DocumentsLocation))
                                       .filePath(u"Hlaseni.xlsx"_s)}};
            core::data::runShowingErrors(&context.prompt, [&] {
                // With allFields the columns are derived from the dataset itself, otherwise they
                // are the grid's own; both variants export the same dataset.
                ui::forms::ExportWizard::run(reports,
                                             allFields ? ui::grid::GridColumns::forDataset(reports)
                                                       : grid->columns(),
                                             setup, context.prompt, &m_form);
            });
        });
    };
    exportItem(u"ExportSeznam1"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Export Seznam"),
               false);
    exportItem(u"ExportSoubor1"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Export Soubor"),
               true);
    // Designed hidden; the form designer may show it.
    QAction *excel = m_menu->addAction(
        registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Export - Excel")));
    excel->setObjectName(u"ExportExcel1"_s);
    excel->setVisible(false);
    // Opener and chooser are reached through this when the action fires. That is why they may be
    // assigned further down, and why a later setOpener or setExportFileChooser takes effect
    // without connecting again.
    connect(excel, &QAction::triggered, this, [this, &context, &reports] {
        exportReportsToExcel(context, *m_opener, reports, m_form.SMDBGrid8()->columns(),
                             m_chooseFile);
    });
    // The default opener is owned by m_desktop. One given to setOpener is merely pointed to, so
    // its owner must keep it alive as long as the menu can use it.
    m_opener = m_desktop.get();
    // A cancelled dialog returns an empty string, which is what a replacement chooser should
    // return for no file as well.
    m_chooseFile = [this] {
        return QFileDialog::getSaveFileName(
            &m_form, registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Export - Excel")),
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(u"Hlaseni.xlsx"_s),
            registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Excel soubory (*.xlsx)")));
    };
    m_button->setMenu(m_menu);
}

// Defined here because the header only forward-declares DesktopOpener, and unique_ptr needs the
// full type to delete it.
ReportPrintMenu::~ReportPrintMenu() = default;

} // namespace failures
