#include "ui/forms/ExportWizard.h"

#include "core/app/Prompt.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWizardPage>

using namespace Qt::StringLiterals;

namespace ui::forms {

ExportWizard::ExportWizard(const grid::GridColumns &columns, Setup setup, core::Prompt &prompt,
                           QWidget *parent)
    : QWizard(parent)
    , m_prompt(prompt)
    , m_setup(std::move(setup))
{
    setObjectName(u"SMEWizardDlg"_s);
    setWindowTitle(m_setup.caption.isEmpty() ? tr("Export") : m_setup.caption);
    setWizardStyle(QWizard::ClassicStyle);
    setButtonText(QWizard::BackButton, tr("< Zpět"));
    setButtonText(QWizard::NextButton, tr("Další >"));
    setButtonText(QWizard::FinishButton, tr("Dokončit"));
    setButtonText(QWizard::CancelButton, tr("Storno"));

    auto *formatPage = new QWizardPage(this);
    formatPage->setTitle(tr("Formát souboru"));
    auto *formats = new QVBoxLayout(formatPage);
    using Format = grid::GridExport::Format;
    for (const Format format : m_setup.formats) {
        auto *button = new QRadioButton(formatCaption(format), formatPage);
        button->setObjectName(u"rb"_s + formatName(format));
        formats->addWidget(button);
        m_formats.emplace_back(format, button);
    }
    if (QRadioButton *preset = formatButton(m_setup.preset.format))
        preset->setChecked(true);
    else if (!m_formats.empty())
        m_formats.front().second->setChecked(true);
    formats->addStretch();
    addPage(formatPage);

    auto *columnPage = new QWizardPage(this);
    columnPage->setTitle(tr("Sloupce"));
    auto *list = new QVBoxLayout(columnPage);
    m_columns = new QListWidget(columnPage);
    m_columns->setObjectName(u"lbColumns"_s);
    for (const grid::GridColumn &column : columns) {
        if (!column.visible)
            continue;
        auto *item = new QListWidgetItem(column.title.isEmpty() ? column.fieldName : column.title,
                                         m_columns);
        item->setData(Qt::UserRole, column.fieldName);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    list->addWidget(m_columns);
    // Left out, the page still holds the columns written.
    if (m_setup.chooseColumns)
        addPage(columnPage);
    else
        columnPage->hide();

    auto *filePage = new QWizardPage(this);
    filePage->setTitle(tr("Soubor"));
    auto *fileLayout = new QVBoxLayout(filePage);
    auto *fileRow = new QHBoxLayout;
    m_file = new QLineEdit(m_setup.preset.path, filePage);
    m_file->setObjectName(u"edFile"_s);
    auto *browse = new QToolButton(filePage);
    browse->setText(u"..."_s);
    connect(browse, &QToolButton::clicked, this, [this] {
        const grid::GridExport chosen = choice();
        const QString path = QFileDialog::getSaveFileName(
            this, {}, chosen.path, u"*."_s + grid::GridExport::suffixOf(chosen.format));
        if (!path.isEmpty())
            m_file->setText(path);
    });
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    fileLayout->addLayout(fileRow);
    m_open = new QCheckBox(tr("Po exportu otevřít soubor"), filePage);
    m_open->setObjectName(u"cbOpen"_s);
    m_open->setChecked(m_setup.openAfter);
    m_open->setVisible(m_setup.offerOpen);
    fileLayout->addWidget(m_open);
    fileLayout->addStretch();
    addPage(filePage);
    // The file's suffix follows the format; the clipboard takes no file.
    const auto follow = [this, browse](bool renamed) {
        const Format chosen = choice().format;
        m_file->setEnabled(chosen != Format::Clipboard);
        browse->setEnabled(chosen != Format::Clipboard);
        m_open->setEnabled(chosen != Format::Clipboard);
        if (renamed && chosen != Format::Clipboard && !m_file->text().trimmed().isEmpty())
            m_file->setText(grid::GridExport::withSuffix(m_file->text().trimmed(), chosen));
    };
    for (const auto &[format, button] : m_formats)
        connect(button, &QRadioButton::toggled, this, [follow](bool on) {
            if (on)
                follow(true);
        });
    follow(false);
}

QString ExportWizard::formatName(grid::GridExport::Format format)
{
    using Format = grid::GridExport::Format;
    switch (format) {
    case Format::Xlsx: return u"Xlsx"_s;
    case Format::Text: return u"Text"_s;
    case Format::Html: return u"Html"_s;
    case Format::Xml: return u"Xml"_s;
    case Format::Json: return u"Json"_s;
    case Format::Sql: return u"Sql"_s;
    case Format::Rtf: return u"Rtf"_s;
    case Format::Pdf: return u"Pdf"_s;
    case Format::Odt: return u"Odt"_s;
    case Format::Dif: return u"Dif"_s;
    case Format::Sylk: return u"Sylk"_s;
    case Format::Ldif: return u"Ldif"_s;
    case Format::Dbf: return u"Dbf"_s;
    case Format::Clipboard: return u"Clipboard"_s;
    }
    return {};
}

QString ExportWizard::formatCaption(grid::GridExport::Format format)
{
    using Format = grid::GridExport::Format;
    switch (format) {
    case Format::Xlsx: return tr("Excel (XLSX)");
    case Format::Text: return tr("Text (oddělený středníkem)");
    case Format::Html: return tr("Stránka HTML");
    case Format::Xml: return tr("Data XML");
    case Format::Json: return tr("Data JSON");
    case Format::Sql: return tr("Příkazy SQL (INSERT)");
    case Format::Rtf: return tr("Dokument RTF (pro Word)");
    case Format::Pdf: return tr("Dokument PDF");
    case Format::Odt: return tr("Dokument OpenOffice (ODT)");
    case Format::Dif: return tr("Tabulka DIF");
    case Format::Sylk: return tr("Tabulka SYLK");
    case Format::Ldif: return tr("Adresář LDIF");
    case Format::Dbf: return tr("Tabulka dBASE (DBF)");
    case Format::Clipboard: return tr("Schránka");
    }
    return {};
}

QRadioButton *ExportWizard::formatButton(grid::GridExport::Format format) const
{
    for (const auto &[offered, button] : m_formats)
        if (offered == format)
            return button;
    return nullptr;
}

grid::GridExport ExportWizard::choice() const
{
    grid::GridExport chosen;
    chosen.format = m_setup.preset.format;
    for (const auto &[format, button] : m_formats)
        if (button->isChecked())
            chosen.format = format;
    if (chosen.format != grid::GridExport::Format::Clipboard)
        chosen.path = m_file->text().trimmed();
    chosen.headerLines = m_setup.preset.headerLines;
    for (int row = 0; row < m_columns->count(); ++row)
        if (m_columns->item(row)->checkState() == Qt::Checked)
            chosen.fields.append(m_columns->item(row)->data(Qt::UserRole).toString());
    return chosen;
}

bool ExportWizard::openAfter() const
{
    return m_setup.offerOpen && m_open->isChecked()
        && choice().format != grid::GridExport::Format::Clipboard;
}

bool ExportWizard::validateCurrentPage()
{
    const grid::GridExport chosen = choice();
    if (currentId() == 1 && chosen.fields.isEmpty()) {
        m_prompt.warning(tr("Není vybrán žádný sloupec!"));
        return false;
    }
    if (currentId() == 2 && chosen.format != grid::GridExport::Format::Clipboard) {
        if (chosen.path.isEmpty()) {
            m_prompt.warning(tr("Není zadán soubor!"));
            return false;
        }
        if (!m_setup.mayOverwrite && QFile::exists(chosen.path)) {
            m_prompt.warning(tr("Soubor ") + QDir::toNativeSeparators(chosen.path)
                             + tr(" již existuje! Nelze přepsat."));
            return false;
        }
    }
    return QWizard::validateCurrentPage();
}

QString ExportWizard::run(core::data::Dataset &dataset, const grid::GridColumns &columns,
                          Setup setup, core::Prompt &prompt, QWidget *parent)
{
    ExportWizard wizard(columns, std::move(setup), prompt, parent);
    if (wizard.exec() != QDialog::Accepted)
        return {};
    const grid::GridExport chosen = wizard.choice();
    chosen.write(dataset, columns);
    if (wizard.openAfter())
        QDesktopServices::openUrl(QUrl::fromLocalFile(chosen.path));
    return chosen.path;
}

} // namespace ui::forms
