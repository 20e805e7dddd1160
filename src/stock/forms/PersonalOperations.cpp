#include "stock/forms/PersonalOperations.h"

#include "stock/PersonalReceipt.h"
#include "stock/ReaderImport.h"
#include "stock/StockEntry.h"
#include "stock/forms/EntryReadOnly.h"
#include "stock/forms/TfrmPrevodka.h"
#include "stock/forms/TfrmPrijemka.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QSqlQuery>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

struct PersonalRun
{
    std::optional<PersonalReceipt> receipt;
    int number = 1; // the receipt number of a file of one
    QString target;
    bool byScanner = false;
    bool cleanImport = true;
};

// The user's settings of the personal operations.
QSqlQuery personalSettings(core::AppContext &context)
{
    return context.connection.exec(
        u"SELECT SkladOdPrevod, SkladKamPrevod, DrPprevod, OsPrevodPath, OsPrevodDel, "
        "CteckaClipboard FROM UisParam WHERE KodUIS = ?"_s,
        {ui::forms::dataModules(context).get<core::modules::TDM>().loggedUserCode()});
}

void logLines(core::modules::TDMsklad &stock, const QStringList &lines)
{
    if (core::log::VypisLog *listing = stock.context().listing)
        for (const QString &line : lines)
            listing->append(line);
}

void showLog(core::modules::TDMsklad &stock)
{
    if (core::log::VypisLog *listing = stock.context().listing; listing && !listing->isEmpty())
        listing->showModal();
}

bool locateStore(core::AppContext &context, const QString &store)
{
    core::data::TableDataset &list =
        ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftCisSklad;
    list.isActive() ? list.refresh() : list.open();
    return list.locate(u"Cislo"_s, {store});
}

// "Osobní převodka (QvxPrev.csv)" and "(snímač)": the stores and the kind
// from the user's settings; the same stores twice do nothing.
bool mayOpenPersonalTransfer(core::AppContext &context, const StockServices &services,
                             PersonalRun &run)
{
    bool allowed = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!StockEntry(context.connection, context.prompt).mayEnterDocuments())
            return;
        QSqlQuery user = personalSettings(context);
        const bool found = user.next();
        const QString source = found ? user.value(0).toString().trimmed() : QString();
        run.target = found ? user.value(1).toString().trimmed() : QString();
        const QString kind = found ? user.value(2).toString().trimmed() : QString();
        const QString path = found ? user.value(3).toString().trimmed() : QString();
        if (source.isEmpty() || run.target.isEmpty() || kind.isEmpty()
            || (!run.byScanner && path.isEmpty())) {
            context.prompt.warning(QCoreApplication::translate(
                "stock::TfrmMain", "Nejsou vyplněné údaje pro osobní převodku v uživ.param!"));
            return;
        }
        if (run.byScanner && source == run.target)
            return;
        if (!run.byScanner && !QFileInfo::exists(path)) {
            context.prompt.warning(QCoreApplication::translate("stock::TfrmMain", "Soubor ") + path
                                   + QCoreApplication::translate("stock::TfrmMain", " nenalezen!"));
            return;
        }
        allowed = locateStore(context, source);
    });
    if (allowed)
        EntryReadOnly(services).lift();
    return allowed;
}

// The transfer form with the user's kind, its lines from the file or the
// scanner ready.
QWidget *personalTransfer(core::AppContext &context, shell::Shell &shell,
                          const StockServices &services, const PersonalRun &run, QWidget *owner)
{
    auto *form = new TfrmPrevodka(context, shell, services, run.target, owner);
    EntryReadOnly(services).restoreWith(form);
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    core::data::runShowingErrors(&context.prompt, [&] {
        QSqlQuery user = personalSettings(context);
        if (!user.next())
            return;
        core::data::TableDataset &head = stock.fftSklDokH;
        head.edit();
        head[u"Zn"_s] = u"M"_s;
        head[u"DrP"_s] = user.value(2).toString().trimmed();
        head.post();
        form->priraditPolozky();
        if (run.byScanner) {
            form->prepareScan();
            form->setScannerMode(true);
            form->setClipboardMonitor(user.value(5).toBool());
            return;
        }
        ReaderImport::Settings settings;
        settings.path = user.value(3).toString().trimmed();
        settings.deleteAtOnce = user.value(4).toBool();
        settings.quantityField = u"Prevod"_s;
        settings.fromCatalogue = true;
        ReaderImport(stock, context.prompt, stock.context().listing).run(settings);
    });
    return form;
}

// "Osobní příjemka (QvxPrij.csv)": the file read and its new cards made;
// a file of several receipt numbers is fixed here without questions, one
// receipt after another, and shows nothing further.
bool mayOpenPersonalReceipt(core::AppContext &context, shell::Shell &shell,
                            const StockServices &services, PersonalRun &run)
{
    bool allowed = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        if (!StockEntry(context.connection, context.prompt).mayEnterDocuments())
            return;
        auto &main = ui::forms::dataModules(context).get<core::modules::TDM>();
        PersonalReceipt::Settings settings =
            PersonalReceipt::Settings::read(context.connection, main.loggedUserCode());
        settings.numbered =
            core::modules::tdm2::installationRule(main, u"PersonalReceiptNumbersInstallation"_s);
        if (!settings.complete()) {
            context.prompt.warning(QCoreApplication::translate(
                "stock::TfrmMain", "Nejsou vyplněné údaje pro osobní příjemku v uživ.param!"));
            return;
        }
        if (settings.mono) {
            allowed = locateStore(context, settings.store);
            return;
        }
        run.receipt.emplace(context.connection, settings);
        if (!run.receipt->load(context.prompt) || !locateStore(context, settings.store))
            return;
        EntryReadOnly(services).lift();
        run.cleanImport = false;
        run.receipt->materials();
        const QList<int> numbers = run.receipt->receiptNumbers();
        run.cleanImport = true;
        if (numbers.size() == 1) {
            run.number = numbers.front();
            allowed = true;
            return;
        }
        auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
        const auto importing = stock.personalReceiptRunning();
        for (const int number : numbers) {
            TfrmPrijemka form(context, shell, services);
            const PersonalReceipt::Filed filed = run.receipt->fill(form.documentNumber(), number);
            run.cleanImport = run.cleanImport && filed.log.isEmpty();
            logLines(stock, filed.log);
            stock.fftSklDokR.refresh();
            const auto quiet = stock.fixWithoutQuestions();
            form.BitBtn5Click();
        }
        showLog(stock);
        if (run.cleanImport)
            ReaderImport::offerDeletion(context.prompt, settings.path, settings.deleteAtOnce);
        if (core::data::ReadOnlyMode *mode = services.readOnly ? services.readOnly() : nullptr;
            mode && mode->userReadOnly())
            mode->NastavReadOnly();
    });
    if (allowed && !run.receipt)
        EntryReadOnly(services).lift();
    return allowed;
}

// The receipt of the file's one receipt number (or the plain entry of the
// single-group receipt), for the user to check and fix; the file goes after
// a clean import when the form closes.
QWidget *personalReceipt(core::AppContext &context, shell::Shell &shell,
                         const StockServices &services, std::shared_ptr<PersonalRun> run,
                         QWidget *owner)
{
    auto *form = new TfrmPrijemka(context, shell, services, owner);
    EntryReadOnly(services).restoreWith(form);
    if (!run->receipt)
        return form;
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    core::data::runShowingErrors(&context.prompt, [&] {
        const auto importing = stock.personalReceiptRunning();
        const PersonalReceipt::Filed filed =
            run->receipt->fill(form->documentNumber(), run->number);
        run->cleanImport = filed.log.isEmpty();
        logLines(stock, filed.log);
        stock.fftSklDokH.refresh();
        stock.fftSklDokR.refresh();
    });
    showLog(stock);
    QObject::connect(form, &QObject::destroyed, [&context, run] {
        if (run->cleanImport && run->receipt)
            ReaderImport::offerDeletion(context.prompt, run->receipt->path(),
                                        run->receipt->deletesAtOnce());
        run->receipt.reset();
    });
    return form;
}

void showModal(QWidget *form)
{
    std::unique_ptr<QWidget> owned(form);
    if (auto *dialog = qobject_cast<QDialog *>(form))
        dialog->exec();
}

} // namespace

PersonalOperations::PersonalOperations(core::AppContext &context, shell::Shell &shell,
                                       StockServices services)
    : m_context(context)
    , m_shell(shell)
    , m_services(std::move(services))
{
}

void PersonalOperations::transfer(bool byScanner) const
{
    PersonalRun run;
    run.byScanner = byScanner;
    if (mayOpenPersonalTransfer(m_context, m_services, run))
        showModal(
            personalTransfer(m_context, m_shell, m_services, run, QApplication::activeWindow()));
}

void PersonalOperations::receipt() const
{
    auto run = std::make_shared<PersonalRun>();
    if (mayOpenPersonalReceipt(m_context, m_shell, m_services, *run))
        showModal(
            personalReceipt(m_context, m_shell, m_services, run, QApplication::activeWindow()));
}

} // namespace stock
