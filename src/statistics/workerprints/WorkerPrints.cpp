/*
 * Adds this module's commands to the register of worker rows without that register knowing them.
 * registerWorkerPrints files three factories in the tab registry: one builds the print menu, one
 * the jump button, one the export item of the grid menu. Each factory gets a parent widget and the
 * register it serves, and its actions read the register's rows at the moment they are triggered,
 * so they follow its current filter and period. Most of them first check through a QPointer that
 * the register's window still exists. The work itself is done by the module's print, export and
 * jump functions.
 */
#include "statistics/workerprints/WorkerPrints.h"

#include "core/app/AppContext.h"
#include "core/app/TabRegistry.h"
#include "people/workrows/WorkRowsRegister.h"
#include "people/workrows/WorkerPeriod.h"
#include "core/data/TableDataset.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "maintenance/workpanel/WorkerIdentity.h"
#include "reporting/forms/FilteredListPrint.h"
#include "reporting/forms/ReportMenuCommands.h"
#include "shell/Shell.h"
#include "statistics/workerprints/CostCentrePrint.h"
#include "statistics/workerprints/CostCentreStatistic.h"
#include "statistics/workerprints/OnlineWorkPrint.h"
#include "statistics/workerprints/ProductivityPrint.h"
#include "statistics/workerprints/WorkRowRecordJump.h"
#include "statistics/workerprints/WorkerHoursSummary.h"
#include "core/services/forms/DesktopServicesOpener.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

namespace {

// A sub-menu of one print: the print, then its layout items.
void addPrintWithLayouts(QMenu &parent, core::AppContext &context, const QString &objectName,
                         const QString &title, const QString &key, std::function<void()> print)
{
    // The sub-menu belongs to the parent menu and is deleted with it; the action in turn belongs
    // to the sub-menu.
    auto *menu = new QMenu(title, &parent);
    menu->setObjectName(objectName);
    // The print action takes the menu's object name with Tisk appended: Nkladovstediska1 gives
    // Nkladovstediska1Tisk. The two can thus be found separately by name.
    menu->addAction(title, menu, std::move(print))->setObjectName(objectName + u"Tisk"_s);
    menu->addSeparator();
    // The key ties the layout items to one print, so it must be the key under which that print
    // looks up its layouts.
    reporting::addLayoutItems(*menu, context, key);
    parent.addMenu(menu);
}

// Runs an export with the opener the program filed in its services, else the
// desktop's.
void withOpener(core::AppContext &context,
                const std::function<void(core::services::DesktopOpener &)> &run)
{
    // Lives only for this call, so run has to finish with the opener before it returns and must
    // not keep the reference.
    core::services::DesktopServicesOpener desktop;
    core::services::DesktopOpener *filed = context.services.get<core::services::DesktopOpener>();
    run(filed ? *filed : desktop);
}

// "Výkaz práce [surname name]" of a worker; none for nobody or a worker the
// workers register does not hold.
std::optional<QString> workReportCaption(core::AppContext &context, quint32 worker)
{
    if (worker == 0)
        return std::nullopt;
    // The worker's number is bound as a parameter, not written into the text.
    const auto read = context.connection.select(
        core::db::quotedSql(context.connection,
                            u"SELECT {Prijmeni}, {Jmeno} FROM {Pracovnici} "
                            u"WHERE {OsobniCislo} = ?"_s),
        {worker});
    if (!read->next())
        return std::nullopt;
    // Each part is trimmed and then the whole, so a worker with only a surname gets no stray space
    // inside the brackets.
    const QString name =
        QString(read->value(0).toString().trimmed() + u' ' + read->value(1).toString().trimmed())
            .trimmed();
    return QCoreApplication::translate("statistics::workerprints::WorkerPrints", "Výkaz práce [%1]")
        .arg(name);
}

// "Výkaz práce" of the worker picked in the register, else of the logged
// user's worker: made only where the program speaks Czech and there is a
// picker or the user is a worker, and named again at each showing of the
// menu (hidden while its worker is nobody the register holds).
void addWorkReport(QMenu &prints, QWidget &menu, core::AppContext &context,
                   const people::workrows::WorkRowsRegister &card)
{
    // Tested first, so in another language no database lookup is made and no action is created.
    if (card.shell().language.current() != reporting::czechLanguage)
        return;
    // Stays 0 when the lookup fails; the user then counts as one without a worker, and the command
    // depends on the picker alone.
    quint32 own = 0;
    core::data::runShowingErrors(&context.prompt, [&] {
        own = maintenance::workpanel::WorkerIdentity::loggedUser(
                  context.connection, context.modules->get<core::modules::TDM>().loggedUserCode())
                  .worker;
    });
    if (own == 0 && !card.hasWorkerPicker())
        return;
    QAction *report = prints.addAction(QString());
    report->setObjectName(u"VykazPrace1"_s);
    // Runs again at each showing because the picked worker can change while the menu exists. The
    // user's own number is captured once, as read above.
    const auto name = [&context, &card, report, own] {
        const quint32 picked = card.workerPeriod().worker();
        // The picked worker goes first: with 42 picked and 17 as the user's own the report is for
        // 42, with nobody picked (0) it is for 17.
        const quint32 worker = picked != 0 ? picked : own;
        std::optional<QString> caption;
        core::data::runShowingErrors(&context.prompt,
                                     [&] { caption = workReportCaption(context, worker); });
        // An empty caption means nobody, an unknown worker or a failed lookup; the action is
        // hidden in each case and comes back once a later showing finds a name.
        report->setVisible(caption.has_value());
        report->setText(caption.value_or(QString()));
        // The number travels with the caption, so the print takes the worker the menu item names.
        report->setData(worker);
    };
    // Called once right away, so the action has its text and visibility even if the menu passed in
    // is no QMenu and gives no signal.
    name();
    // With report as the context object, Qt drops the connection when the action is deleted, and
    // the lambda cannot run on a dead pointer.
    if (auto *shown = qobject_cast<QMenu *>(&menu))
        QObject::connect(shown, &QMenu::aboutToShow, report, name);
    // A worker picked within a quick period prints that period's work at once.
    QObject::connect(report, &QAction::triggered, report, [&context, &card, report] {
        const people::workrows::WorkerPeriod &period = card.workerPeriod();
        std::optional<std::pair<QDate, QDate>> days;
        // Both conditions are needed: when the report falls back to the user's own worker, days
        // stays empty even if the register has a period set.
        if (period.worker() != 0 && period.days())
            days = std::pair{period.days()->first, period.days()->last};
        reporting::printWorkReport(context, report->data().toUInt(), days);
    });
}

} // namespace

// The context is captured by reference in the factories and in the actions they make, so it must
// outlive the registry entries and the widgets built from them.
void registerWorkerPrints(core::AppContext &context)
{
    core::TabRegistry *contributed = core::contributedTabsOf(context);
    // Without a registry for contributed tabs there is nowhere to file the commands, and the
    // register simply goes without them.
    if (!contributed)
        return;
    using people::workrows::WorkRowsRegister;
    contributed->add<WorkRowsRegister>(
        WorkRowsRegister::formName, WorkRowsRegister::contributedPrints,
        [&context](QWidget &parent, WorkRowsRegister &workers) -> QWidget * {
            auto *prints = new QMenu(&parent);
            // Card is a plain pointer and does not notice its register going away; the guarded
            // pointer to the window does, which is why the actions test alive before they use
            // card.
            const QPointer<QWidget> alive(&workers.window());
            WorkRowsRegister *card = &workers;
            prints
                ->addAction(QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                                        "Produktivita práce"),
                            prints,
                            [&context, alive, card] {
                                if (alive)
                                    printProductivity(context, card->rows());
                            })
                ->setObjectName(u"Produktivitaprce1"_s);
            // This print takes its data from the context and not from the register's rows, so its
            // action needs no alive check.
            addPrintWithLayouts(
                *prints, context, u"Onlinepraceodsunutahlaseni1"_s,
                QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                            "+ Online práce (odsunutá hlášení)"),
                onlineWorkPrintKey, [&context] { printOnlineWork(context); });
            addPrintWithLayouts(
                *prints, context, u"Nkladovstediska1"_s,
                QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                            "Nákladová střediska"),
                costCentrePrintKey, [&context, alive, card] {
                    if (alive)
                        printCostCentres(context, card->rows());
                });
            QAction *matrix = prints->addAction(
                QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                            "Statistika dle střediska a pracovníka (xlsx)"),
                prints, [&context, alive, card] {
                    if (!alive)
                        return;
                    // The opener is handed on inside the call, as a fallback opener would be gone
                    // once withOpener returns.
                    withOpener(context, [&](core::services::DesktopOpener &opener) {
                        exportCostCentreMatrix(context, card->rows(), opener,
                                               card->workerPeriod().label());
                    });
                });
            matrix->setObjectName(u"Glendor"_s);
            // The outer parent is passed along with the new menu: its aboutToShow signal is the
            // one that renames the report action.
            addWorkReport(*prints, parent, context, workers);
            return prints;
        });
    contributed->add<WorkRowsRegister>(
        WorkRowsRegister::formName, WorkRowsRegister::contributedJump,
        [&context](QWidget &parent, WorkRowsRegister &workers) -> QWidget * {
            auto *jump = new QPushButton(
                QCoreApplication::translate("statistics::workerprints::WorkerPrints", "Údržby"),
                &parent);
            jump->setObjectName(WorkRowsRegister::contributedJump);
            jump->setToolTip(
                QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                            "Odskok na podrobný zápis provedené údržby"));
            // Created with the register's window as its parent, not the button's: it watches that
            // window for activation and is deleted together with it.
            auto *record = new WorkRowRecordJump(context, workers.shell(), workers.window());
            // The record object is the context of the connection, so a click after its deletion
            // does nothing. The rows are read at the click, which makes the jump start from the
            // row that is current then.
            QObject::connect(jump, &QPushButton::clicked, record,
                             [record, card = &workers] { record->run(card->rows()); });
            return jump;
        });
    contributed->add<WorkRowsRegister>(
        WorkRowsRegister::formName, WorkRowsRegister::contributedGridItems,
        [&context](QWidget &parent, WorkRowsRegister &workers) -> QWidget * {
            auto *items = new QMenu(&parent);
            const QPointer<QWidget> alive(&workers.window());
            WorkRowsRegister *card = &workers;
            items
                ->addAction(
                    QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                                "Export - výkony pracovníků sumář"),
                    items,
                    [&context, alive, card] {
                        if (!alive)
                            return;
                        // The file dialog is passed in as a function, so the export itself stays
                        // free of it. A cancelled dialog returns an empty name, on which the
                        // export writes nothing.
                        const auto choose = [alive](const QString &folder, const QString &name) {
                            // The proposed name is joined to the folder, so the dialog starts in
                            // the documents folder with VykonyQVX.xlsx filled in.
                            return QFileDialog::getSaveFileName(
                                alive, {}, QDir(folder).filePath(name), u"Excel (*.xlsx)"_s);
                        };
                        // The export runs to its end within this call, including the opening of
                        // the file, so the local opener and the captured references are still
                        // valid.
                        withOpener(context, [&](core::services::DesktopOpener &opener) {
                            exportWorkerHoursSummary(context, card->rows(), choose, opener);
                        });
                    })
                ->setObjectName(u"Exportvkonypracovnksum1"_s);
            return items;
        });
}

} // namespace statistics::workerprints
