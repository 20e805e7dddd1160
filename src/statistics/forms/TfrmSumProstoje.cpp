/*
 * Shows the comparative downtime rows of the shared nxSrovProstoj dataset in an editable list,
 * narrows them to one year and month, and fills them from a csv file. The constructor adds a
 * period row, a search row and a progress bar to the body of the base dialog, all working on that
 * one dataset. An import runs in a fixed order: show the file, ask, check the connection, read the
 * file whole, write, refresh. The destructor takes the filter off because the dataset outlives the
 * dialog.
 */
#include "statistics/forms/TfrmSumProstoje.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM2.h"
#include "core/services/DesktopOpener.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "statistics/comparative/ComparativeDowntimeImport.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"

#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

// QT_TRANSLATE_NOOP hands back the literal unchanged and just marks it for the translation files.
// That is needed because this static object is built before main, when no translator is installed
// yet. The context string has to stay the same as the class name for the texts to be found.
const ui::forms::CodeListDialog::Definition TfrmSumProstoje::definition{
    "statistics::TfrmSumProstoje",
    QT_TRANSLATE_NOOP("statistics::TfrmSumProstoje", "Srovnávací prostoje"),
    u"EvidCislo"_s,
    {{u"EvidCislo"_s, QT_TRANSLATE_NOOP("statistics::TfrmSumProstoje", "Evidenční číslo"), 15},
     {u"Rok"_s, QT_TRANSLATE_NOOP("statistics::TfrmSumProstoje", "Rok"), 6},
     {u"Mesic"_s, QT_TRANSLATE_NOOP("statistics::TfrmSumProstoje", "Měsíc"), 5},
     {u"SrovProstojMin"_s, QT_TRANSLATE_NOOP("statistics::TfrmSumProstoje", "Srov. prostoj (min)"),
      12},
     {u"VyrobniCasMin"_s, QT_TRANSLATE_NOOP("statistics::TfrmSumProstoje", "Výrobní čas (min)"),
      12},
     {u"SrovProstojHod"_s, QT_TRANSLATE_NOOP("statistics::TfrmSumProstoje", "Srov. prostoj (hod)"),
      12},
     {u"VyrobniCasHod"_s, QT_TRANSLATE_NOOP("statistics::TfrmSumProstoje", "Výrobní čas (hod)"),
      12}},
};

namespace {

// A free function taking the context, because the constructor needs the dataset for its base
// class, before m_context is set.
core::data::TableDataset &comparativeDowntime(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().nxSrovProstoj;
}

} // namespace

TfrmSumProstoje::TfrmSumProstoje(core::AppContext &context, QWidget *owner)
    : CodeListDialog(comparativeDowntime(context), definition, context.prompt, owner)
    , m_context(context)
{
    setMinimumSize(760, 480);
    ui::forms::DatasetGrid *rows = grid();
    rows->setObjectName(u"SMDBGrid1"_s);
    rows->setContext(ui::forms::gridContext(context));
    rows->setLayoutName(u"TfrmSumProstoje"_s, u"SMDBGrid1"_s);
    // The two hour columns hold fractions and get two decimals; the minute columns keep their
    // default format.
    for (const QString &field : {u"SrovProstojHod"_s, u"VyrobniCasHod"_s})
        dataset().field(field).setDisplayFormat(u"0.00"_s);

    auto *period = new QHBoxLayout;
    cbRok = new QComboBox(this);
    cbRok->setObjectName(u"cbRok"_s);
    // The list offers 2006 to 2030, but another year can be typed, so LMDButton1Click checks the
    // text itself.
    cbRok->setEditable(true);
    for (int year = 2006; year <= 2030; ++year)
        cbRok->addItem(QString::number(year));
    const QDate today = context.clock.today();
    cbRok->setCurrentText(QString::number(today.year()));
    cbMesic = new QComboBox(this);
    cbMesic->setObjectName(u"cbMesic"_s);
    cbMesic->setEditable(true);
    for (int month = 1; month <= 12; ++month)
        cbMesic->addItem(u"%1"_s.arg(month, 2, 10, QChar(u'0')));
    // The list items are padded, "03" for March, while this puts a plain "3" into the edit field.
    // Both forms filter alike because the text is parsed as a number.
    cbMesic->setCurrentText(QString::number(today.month()));
    auto *filterByMonth = new QPushButton(tr("Filtruj"), this);
    filterByMonth->setObjectName(u"LMDButton1"_s);
    connect(filterByMonth, &QPushButton::clicked, this, &TfrmSumProstoje::LMDButton1Click);
    period->addWidget(new QLabel(tr("Rok"), this));
    period->addWidget(cbRok);
    period->addWidget(new QLabel(tr("Měsíc"), this));
    period->addWidget(cbMesic);
    period->addWidget(filterByMonth);

    // Acts on the same dataset as the month filter, so whichever is applied last replaces the
    // other.
    m_filters = new ui::forms::ListFilterButtons(context, this);
    m_filters->setList(dataset(), rows);
    m_filters->storedButton()->setObjectName(u"LMDButton44"_s);
    m_filters->storedButton()->setToolTip(tr("Otevřít předdefinované filtry"));
    period->addWidget(m_filters->filterButton());
    period->addWidget(m_filters->storedButton());
    period->addStretch(1);

    auto *import = new QPushButton(tr("Import"), this);
    import->setObjectName(u"btnImport"_s);
    connect(import, &QPushButton::clicked, this, &TfrmSumProstoje::btnImportClick);
    period->addWidget(import);
    body()->addLayout(period);

    auto *locate = new QHBoxLayout;
    m_finderField = new QLabel(tr("Evidenční číslo"), this);
    m_finderField->setObjectName(u"FinderField"_s);
    m_finder = new ui::forms::TDBFinderEdit(this);
    m_finder->setObjectName(u"DBFinderEdit"_s);
    m_finder->setDataSource(&dataset());
    m_finder->setDataField(u"EvidCislo"_s);
    locate->addWidget(m_finderField);
    locate->addWidget(m_finder, 1);
    locate->addWidget(
        ui::forms::GridFindDialog::button(*rows, context.prompt, u"LMDButton15"_s, this));
    body()->addLayout(locate);
    (new ui::forms::ListLocate(*m_finder, m_finderField, this))->follow(*rows);

    // Hidden until importFile is about to write the rows.
    P1 = new QProgressBar(this);
    P1->setObjectName(u"P1"_s);
    P1->setVisible(false);
    body()->addWidget(P1);
}

TfrmSumProstoje::~TfrmSumProstoje()
{
    // An exception leaving a destructor would end the program, so a failure to take the filter off
    // is swallowed.
    try {
        dataset().setFiltered(false);
    } catch (...) {
        // The list is read again at its next opening.
    }
}

void TfrmSumProstoje::LMDButton1Click()
{
    // Read as numbers, so "3" and "03" filter alike and nothing typed into
    // the combos reaches the filter as text.
    bool yearOk = false;
    bool monthOk = false;
    const int year = cbRok->currentText().trimmed().toInt(&yearOk);
    const int month = cbMesic->currentText().trimmed().toInt(&monthOk);
    // toInt clears its flag for empty or non-numeric text. The range check then stops values such
    // as month 13 before the dataset is touched.
    if (!yearOk || !monthOk || year < 1 || year > 9999 || month < 1 || month > 12) {
        m_context.prompt.warning(tr("Zadejte rok a měsíc 1 až 12."));
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::Dataset &rows = dataset();
        // The filter goes off before its text changes and on again afterwards. Year "2024" with
        // month "03" gives [Rok]=2024 AND [Mesic]=3. The button is lit last, so it stays as it was
        // when the dataset throws.
        rows.setFiltered(false);
        rows.setFilterText(u"[Rok]=%1 AND [Mesic]=%2"_s.arg(year).arg(month));
        rows.setFiltered(true);
        m_filters->setLit(true);
    });
}

QString TfrmSumProstoje::chooseFile()
{
    if (m_chooseFile)
        return m_chooseFile();
    return QFileDialog::getOpenFileName(this, tr("Otevřít soubor ImportM.csv"),
                                        m_context.baseFolder + u"SrovProstoj.csv"_s,
                                        u"csv (*.csv)"_s);
}

void TfrmSumProstoje::btnImportClick()
{
    const QString path = chooseFile();
    // An empty path means the choice was cancelled, and nothing else happens.
    if (!path.isEmpty())
        importFile(path);
}

void TfrmSumProstoje::importFile(const QString &path)
{
    // The file is shown to the user by the program of its type, never run.
    core::services::DesktopServicesOpener desktop;
    // An opener registered among the context's services takes precedence; the local desktop one is
    // the fallback.
    core::services::DesktopOpener *filed = m_context.services.get<core::services::DesktopOpener>();
    // A file that can't be shown brings a warning but does not end the import; the question below
    // is still asked and decides.
    switch ((filed ? *filed : desktop).openFile(path)) {
    case core::services::DesktopOpener::Result::Opened: break;
    case core::services::DesktopOpener::Result::FileNotFound:
        m_context.prompt.warning(tr("Chyba! Soubor neexistuje."));
        break;
    case core::services::DesktopOpener::Result::NoAssociatedProgram:
        m_context.prompt.warning(tr("Chyba! K souboru není přiřazena aplikace."));
        break;
    }
    if (!m_context.prompt.confirm(tr("Máte naplněn a připraven soubor csv pro import?") + u"\n"_s
                                  + tr("Chcete opravdu spustit import?")))
        return;
    // Checked before the file is read, so a refusal leaves both the table and the progress bar
    // untouched.
    if (core::db::SaveScope::refusesRunning(m_context.connection, m_context.prompt))
        return;
    const QString failed = tr("Import neproběhl v pořádku!");
    std::vector<comparative::ComparativeDowntimeRow> fileRows;
    // The whole file is read into memory before the first write, so a file that fails to parse
    // changes nothing in the table.
    try {
        fileRows = comparative::ComparativeDowntimeFile::read(path);
    } catch (const comparative::ComparativeDowntimeFileError &error) {
        m_context.prompt.warning(QString::fromUtf8(error.what()) + u"\n"_s + failed);
        return;
    }
    P1->setValue(0);
    P1->setVisible(true);
    // Becomes true only after run has returned. On an exception the general warning comes first,
    // the rethrow passes the cause to runShowingErrors, and the flag stays false.
    bool written = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        try {
            comparative::ComparativeDowntimeImport(m_context.connection).run(fileRows);
            written = true;
        } catch (...) {
            m_context.prompt.warning(failed);
            throw;
        }
    });
    P1->setVisible(false);
    if (!written)
        return;
    // Kept apart from the write, so that an error while reloading the list is shown as its own and
    // not as a failed import.
    core::data::runShowingErrors(&m_context.prompt, [&] { dataset().refresh(); });
    m_context.prompt.message(tr("Import proběhl v pořádku."));
}

} // namespace statistics
