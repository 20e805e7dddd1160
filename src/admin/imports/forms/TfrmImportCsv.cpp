/*
 * Builds a modal import dialog from a Setup and runs a CsvMasterImport for it. The constructor
 * lays out the widgets and describes the expected columns from the Setup's CsvLayout, so that one
 * class serves imports that differ only in their Setup. The path in the file field and the code
 * page in the settings are the two inputs of a run: fillFile() changes the first, the combo box
 * the second, and runImport() reads both when it starts. The outcome decides whether the dialog
 * closes or stays open for another try.
 */
#include "admin/imports/forms/TfrmImportCsv.h"

#include "admin/imports/ImportCodePage.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/services/forms/WaitCursor.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::imports {

// The setup's layout must not be null, since its file name and columns are read while the widgets
// are built. The target is first dereferenced in runImport(). The prompt and the settings are kept
// as references and must outlive the dialog, while the listing may be null, in which case each run
// writes to a listing of its own.
TfrmImportCsv::TfrmImportCsv(Setup setup, core::Prompt &prompt, core::log::VypisLog *listing,
                             const QString &baseFolder, QSettings &registry, QWidget *parent)
    : QDialog(parent)
    , m_setup(std::move(setup))
    , m_prompt(prompt)
    , m_listing(listing)
    , m_baseFolder(baseFolder)
    , m_registry(registry)
    , m_file(new QLineEdit(this))
    , m_progress(new QProgressBar(this))
{
    setObjectName(m_setup.formName);
    setWindowTitle(m_setup.title);
    const QString fileName = m_setup.layout->fileName;

    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(u"Memo1"_s);
    memo->setReadOnly(true);
    memo->setPlainText(tr("Tento nástroj slouží k prvotnímu naplnění databáze %1 z evidence "
                          "vedené např. v MS Excelu. Vyplňte připravený soubor po sloupcích "
                          "podle struktury uvedené níže, uložte jej a zavřete, potom "
                          "potvrďte Import.")
                           .arg(m_setup.subject));
    memo->setMaximumHeight(90);

    auto *structure = new QLabel(tr("Struktura  souboru %1 :").arg(fileName), this);

    m_file->setObjectName(u"OpenDg"_s);
    // The field is only preset here: a base folder "/data" and a layout file "x.csv" give
    // "/data/x.csv". Whatever the field holds when a run starts is what gets imported.
    m_file->setText(QDir(m_baseFolder).filePath(fileName));
    m_progress->setObjectName(u"P1"_s);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);

    auto *fill = new QPushButton(tr("Otevřít CSV pro naplnění"), this);
    fill->setObjectName(u"btnVyplnCSV"_s);
    fill->setStyleSheet(u"color: blue; text-decoration: underline;"_s);
    connect(fill, &QPushButton::clicked, this, &TfrmImportCsv::fillFile);
    auto *import = new QPushButton(tr("Import"), this);
    import->setObjectName(u"btnImport"_s);
    QFont bold = import->font();
    bold.setBold(true);
    import->setFont(bold);
    // The lambda supplies the mode, which the clicked signal cannot carry. Both import buttons
    // share runImport() and differ in this argument alone.
    connect(import, &QPushButton::clicked, this, [this] { runImport(CsvMasterImport::Mode::Add); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(fill);
    buttons->addStretch();
    // Without the refresh flag the button is never created, so Mode::Refresh cannot be reached
    // from the dialog.
    if (m_setup.refresh) {
        auto *refresh = new QPushButton(tr("Refresh"), this);
        refresh->setObjectName(u"btnRefresh"_s);
        connect(refresh, &QPushButton::clicked, this,
                [this] { runImport(CsvMasterImport::Mode::Refresh); });
        buttons->addWidget(refresh);
    }
    buttons->addWidget(import);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memo);
    layout->addWidget(structure);
    layout->addWidget(structurePanel());
    layout->addWidget(m_file);
    layout->addWidget(codePageRow());
    layout->addWidget(m_progress);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

QString TfrmImportCsv::filePath() const
{
    return m_file->text();
}

// Lists the layout's columns in their order in the layout, one label each. It also sets
// m_storeLabel when the setup names a store column that the layout contains; otherwise the pointer
// stays null and eventFilter() passes everything on.
QWidget *TfrmImportCsv::structurePanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"pnlStruktura"_s);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(u"#pnlStruktura { background: white; }"_s);
    auto *rows = new QVBoxLayout(panel);
    rows->setSpacing(1);
    // A row is the column's name in bold and its description: the name is
    // the file's own, the same in every language.
    for (const ImportColumn &column : m_setup.layout->columns) {
        // Both texts are escaped because the label renders rich text, where a "<" in a description
        // would otherwise start a tag. The two-argument arg() fills both places in one pass, so a
        // "%2" inside a column name is not replaced by the description.
        auto *row = new QLabel(u"<b>%1</b> %2"_s.arg(column.name.toHtmlEscaped(),
                                                     tr(column.description).toHtmlEscaped()),
                               panel);
        row->setTextFormat(Qt::RichText);
        if (!m_setup.storeColumn.isEmpty() && column.name == m_setup.storeColumn) {
            row->setObjectName(u"Label2"_s);
            // A QLabel has no double-click signal, so the dialog watches the label's events itself
            // in eventFilter().
            row->installEventFilter(this);
            m_storeLabel = row;
        }
        rows->addWidget(row);
    }
    return panel;
}

// Builds the code page choice and links it to the settings in both directions: the stored value
// selects the entry, and a choice by the user is stored at once. The combo box carries the
// Encoding as an int in its item data, so the entries can be reordered or retranslated without
// changing what is stored.
QWidget *TfrmImportCsv::codePageRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_codePage = new QComboBox(row);
    m_codePage->setObjectName(u"cbKodovani"_s);
    m_codePage->addItem(tr("Windows-1250"), int(CsvMasterImport::Encoding::Cp1250));
    m_codePage->addItem(tr("UTF-8"), int(CsvMasterImport::Encoding::Utf8));
    // An encoding with no entry in the list makes findData() return -1, which leaves the combo box
    // without a selection.
    m_codePage->setCurrentIndex(m_codePage->findData(int(ImportCodePage::stored(m_registry))));
    // The activated signal comes from a user's choice and not from setCurrentIndex(), so
    // presetting the box above writes nothing to the settings.
    connect(m_codePage, &QComboBox::activated, this, [this] {
        ImportCodePage::store(m_registry,
                              CsvMasterImport::Encoding(m_codePage->currentData().toInt()));
    });
    layout->addWidget(new QLabel(tr("Kódování souboru :"), row));
    layout->addWidget(m_codePage);
    layout->addStretch();
    return row;
}

// Answers a double click on the store label with the text of storeShown(), which is called at each
// click and so gives the current value. Returning true ends the handling of that event; other
// events, and a setup without storeShown, go on to QDialog.
bool TfrmImportCsv::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_storeLabel && event->type() == QEvent::MouseButtonDblClick
        && m_setup.storeShown) {
        m_prompt.message(m_setup.storeShown(), core::Prompt::Icon::None);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmImportCsv::fillFile()
{
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Otevřít soubor %1").arg(m_setup.layout->fileName),
        QDir(m_baseFolder).filePath(m_setup.layout->fileName), u"csv (*.csv)"_s);
    // An empty name means the file dialog was cancelled, and the field keeps its former path.
    if (chosen.isEmpty())
        return;
    // The field takes the chosen path before the checks below, so the path stays there even when
    // the file cannot be opened in a program.
    m_file->setText(chosen);
    if (!QFileInfo::exists(chosen)) {
        m_prompt.warning(tr("Chyba! Soubor neexistuje."));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(chosen)))
        m_prompt.warning(tr("Chyba! K souboru není přiřazena aplikace."));
}

// Asks for confirmation, runs the importer synchronously and reports one of three outcomes: the
// file could not be opened, the run stopped at a line, or it finished. Only the last one closes
// the dialog.
void TfrmImportCsv::runImport(CsvMasterImport::Mode mode)
{
    const QString fileName = m_setup.layout->fileName;
    if (!m_prompt.confirm(tr("Máte naplněn a připraven soubor %1 pro import?").arg(fileName)
                          + u"\n\r"_s + tr("Chcete opravdu spustit import?")))
        return;
    // The local listing stands in when no shared one was given. It is declared before the
    // importer, so it is destroyed after the importer that was handed a reference to it.
    core::log::VypisLog ownListing;
    core::log::VypisLog &listing = m_listing ? *m_listing : ownListing;
    CsvMasterImport importer(*m_setup.target, *m_setup.layout, listing);
    // The encoding comes from the settings and not from the combo box, which works because every
    // choice there is stored immediately.
    importer.setEncoding(ImportCodePage::stored(m_registry));
    if (mode == CsvMasterImport::Mode::Add)
        importer.setAfterAdd(m_setup.afterAdd);
    importer.setProgress([this](int percent) { m_progress->setValue(percent); });
    m_progress->setValue(0);
    CsvMasterImport::Result result;
    {
        // The inner block ends the wait cursor's life before any message below is shown, so the
        // user does not answer a dialog under a busy cursor.
        core::services::WaitCursor wait;
        result = importer.run(filePath(), mode);
    }
    if (!result.opened) {
        m_prompt.warning(tr("Soubor %1 je otevřen.").arg(fileName) + u"\n\r"_s
                         + tr("Import neproběhl v pořádku!"));
        return;
    }
    // A line number above 0 marks a run that stopped early, 0 one that did not. With the key text
    // "Kód materiálu : " and a stop at key "A12" the user sees the warning, then "Kód materiálu :
    // A12", then the listing.
    if (result.stoppedAtLine > 0) {
        m_prompt.warning(tr("Import neproběhl v pořádku!"));
        if (!m_setup.stoppedKeyText.isEmpty())
            m_prompt.message(m_setup.stoppedKeyText + result.stoppedKey, core::Prompt::Icon::None);
        if (m_listing)
            m_listing->showModal();
        else
            m_prompt.message(ownListing.text());
        return;
    }
    m_prompt.message(tr("Import proběhl v pořádku."));
    accept();
}

} // namespace admin::imports
