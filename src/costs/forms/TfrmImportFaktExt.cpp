/*
 * Builds the dialog that describes the CSV columns, lets the user choose and open a file, and runs
 * the import over it. The settings read in the constructor decide whether the plain button or the
 * menu of three order modes is visible. Both lead into runImport, which checks the settings, asks
 * for confirmation, reads the file into memory and hands the bytes to CsvInvoiceImport. The path
 * in m_file links choosing and importing. The dialog is accepted only after the import reports
 * success, so a refused or failed run leaves it open for another try.
 */
#include "costs/forms/TfrmImportFaktExt.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "costs/forms/ProgressStrip.h"
#include "ui/forms/ScreenServices.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace costs {

using namespace Qt::StringLiterals;
using invoices::CsvInvoiceImport;

namespace {

const QString defaultName = u"FAKQVX.csv"_s;

} // namespace

// The user's settings are read once here, so a change made while the dialog exists doesn't reach
// it. The default path is made absolute from the working folder of this moment.
TfrmImportFaktExt::TfrmImportFaktExt(core::AppContext &context, shell::ProgressPanel *progress,
                                     QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_progress(progress)
    , m_user(
          invoices::BreakdownUser::read(ui::forms::dataModules(context).get<core::modules::TDM>()))
    , m_file(QDir::current().filePath(defaultName))
{
    setObjectName(u"TfrmImportFaktExt"_s);
    setWindowTitle(tr("Import Faktur na externí náklady"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Struktura  souboru FAKQVX.csv :"), this), 0, 0, 1, 2);
    const std::pair<const char *, const char *> fields[] = {
        {"Firma", QT_TR_NOOP("(vlastní kód firmy : Text 12)")},
        {"NazFirma", QT_TR_NOOP("(název firmy : Text 80)")},
        {"Misto", QT_TR_NOOP("(místo : Text 30)")},
        {"ICO", QT_TR_NOOP("(IČO : Text 15)")},
        {"CFAK", QT_TR_NOOP("(variabilní symbol : Text 15)")},
        {"ICF", QT_TR_NOOP("(int.č.faktury : Text 15)")},
        {"KcBD", QT_TR_NOOP("(bez DPH základ doš.fak. : číslo)")},
        {"Kc", QT_TR_NOOP("(kč s DPH : číslo)")},
        {"Dat", QT_TR_NOOP("(datum zaúčtování : dd.mm.yyyy)")},
        {"Ozn", QT_TR_NOOP("(označení 'S' nebo 'J' : Text 1)")},
        {"PCisObj", QT_TR_NOOP("(podnikové číslo obj. : Text 20)")},
    };
    // Row 0 holds the heading. With orders linked the 11 fields fill rows 1 to 11 and the buttons
    // land in row 12; without PCisObj the buttons land in row 11.
    int row = 1;
    for (const auto &[name, meaning] : fields) {
        if (!m_user.orderLinkedImport && QLatin1StringView(name) == "PCisObj"_L1)
            continue;
        layout->addWidget(new QLabel(QString::fromLatin1(name), this), row, 0);
        layout->addWidget(new QLabel(tr(meaning), this), row++, 1);
    }
    auto *fill = new QPushButton(tr("Otevřít CSV pro naplnění"), this);
    fill->setObjectName(u"btnVyplnCSV"_s);
    connect(fill, &QPushButton::clicked, this, &TfrmImportFaktExt::btnVyplnCSVClick);
    layout->addWidget(fill, row, 0);

    m_import = new QPushButton(tr("Import"), this);
    m_import->setObjectName(u"btnImport"_s);
    m_import->setVisible(!m_user.orderLinkedImport);
    connect(m_import, &QPushButton::clicked, this, &TfrmImportFaktExt::btnImportClick);
    layout->addWidget(m_import, row, 1);

    m_importOrders = new QToolButton(this);
    m_importOrders->setObjectName(u"btnImportObj"_s);
    m_importOrders->setText(tr("Import"));
    m_importOrders->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_importOrders);
    const char *modes[] = {
        QT_TR_NOOP("Neimportovat, jen vypsat faktury z dávky, které v Velmarisu už jsou a "
                   "zkontrolovat další chyby"),
        QT_TR_NOOP("Importovat nové faktury + přepisovat faktury s ICF, které už v Velmarisu "
                   "existuje, novým importem"),
        QT_TR_NOOP("Importovat jen nové faktury, jejichž ICF v Velmarisu ještě neexistuje"),
    };
    for (int mode = 1; mode <= 3; ++mode) {
        QAction *action = menu->addAction(tr(modes[mode - 1]));
        action->setObjectName(u"ImportObj%1"_s.arg(mode));
        // mode is captured by value because the loop variable is gone by the time the action
        // fires.
        connect(action, &QAction::triggered, this, [this, mode] { ImportObj(mode); });
    }
    m_importOrders->setMenu(menu);
    // Shares its grid cell with m_import; the two visibility conditions are opposites, so just one
    // of the buttons shows.
    m_importOrders->setVisible(m_user.orderLinkedImport);
    layout->addWidget(m_importOrders, row, 1);
}

void TfrmImportFaktExt::btnVyplnCSVClick()
{
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Otevřít soubor ImportP.csv"), QDir(m_context.baseFolder).filePath(defaultName),
        u"csv (*.csv)"_s);
    // Cancelling the file dialog keeps the path that was set before.
    if (chosen.isEmpty())
        return;
    // Stored before opening is tried, so the import reads this file even when no program could
    // show it.
    m_file = chosen;
    static core::services::DesktopServicesOpener opener;
    switch (opener.openFile(chosen)) {
    case core::services::DesktopOpener::Result::Opened: break;
    case core::services::DesktopOpener::Result::FileNotFound:
        m_context.prompt.warning(tr("Chyba! Soubor neexistuje."));
        break;
    case core::services::DesktopOpener::Result::NoAssociatedProgram:
        m_context.prompt.warning(tr("Chyba! K souboru není přiřazena aplikace."));
        break;
    }
}

void TfrmImportFaktExt::btnImportClick()
{
    runImport(CsvInvoiceImport::Mode::Plain);
}

void TfrmImportFaktExt::ImportObj(int vMenu)
{
    // The cast below would take any number, so the range is checked first. The menu's 1 to 3 have
    // to match the enumerators of Mode.
    if (vMenu < 1 || vMenu > 3)
        return;
    runImport(static_cast<CsvInvoiceImport::Mode>(vMenu));
}

void TfrmImportFaktExt::runImport(CsvInvoiceImport::Mode mode)
{
    core::Prompt &prompt = m_context.prompt;
    // The order modes, the listing one included, need a maintenance kind in the user's settings;
    // Plain runs without it.
    if (mode != CsvInvoiceImport::Mode::Plain && m_user.automaticKind.isEmpty()) {
        prompt.warning(tr("Není zadán druh údržby v uživ.param!"));
        return;
    }
    if (!prompt.confirm(tr("Máte naplněn a připraven soubor FAKQVX.csv pro import?") + u"\n\r"_s
                        + tr("Chcete opravdu spustit import?")))
        return;
    QFile file(m_file);
    // A missing file has size 0, so it passes the first test and fails in open(). A file of
    // exactly maxFileBytes is still accepted.
    if (file.size() > CsvInvoiceImport::maxFileBytes || !file.open(QIODevice::ReadOnly)) {
        prompt.warning(tr("Soubor FAKQVX.csv je otevřen.") + u"\n\r"_s
                       + tr("Import neproběhl v pořádku!"));
        return;
    }
    // The read is capped as well, so a file that grows after the size check can't exceed the limit
    // in memory.
    const QByteArray content = file.read(CsvInvoiceImport::maxFileBytes);
    file.close();
    core::log::VypisLog *shared = ui::forms::dataModules(m_context).context().listing;
    core::log::VypisLog own;
    // Without a listing in the data modules the local log is used; it has to live until
    // showModal() below has returned.
    core::log::VypisLog &log = shared ? *shared : own;
    CsvInvoiceImport import(m_context.connection, prompt, log, m_user, m_context.clock.now());
    ProgressStrip progress(m_progress);
    import.setProgress(progress);
    if (!import.run(content, mode))
        return;
    prompt.message(tr("Import proběhl v pořádku."));
    if (!log.isEmpty())
        log.showModal();
    accept();
}

} // namespace costs
