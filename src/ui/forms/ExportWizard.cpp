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
    m_xlsx = new QRadioButton(tr("Excel (XLSX)"), formatPage);
    m_xlsx->setObjectName(u"rbXlsx"_s);
    m_text = new QRadioButton(tr("Text (oddělený středníkem)"), formatPage);
    m_text->setObjectName(u"rbText"_s);
    (m_setup.preset.format == grid::GridExport::Format::Text ? m_text : m_xlsx)->setChecked(true);
    formats->addWidget(m_xlsx);
    formats->addWidget(m_text);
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
    // The file's suffix follows the format.
    for (QRadioButton *format : {m_xlsx, m_text})
        connect(format, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_file->text().trimmed().isEmpty())
                m_file->setText(
                    grid::GridExport::withSuffix(m_file->text().trimmed(), choice().format));
        });
}

grid::GridExport ExportWizard::choice() const
{
    grid::GridExport chosen;
    chosen.format =
        m_text->isChecked() ? grid::GridExport::Format::Text : grid::GridExport::Format::Xlsx;
    chosen.path = m_file->text().trimmed();
    chosen.headerLines = m_setup.preset.headerLines;
    for (int row = 0; row < m_columns->count(); ++row)
        if (m_columns->item(row)->checkState() == Qt::Checked)
            chosen.fields.append(m_columns->item(row)->data(Qt::UserRole).toString());
    return chosen;
}

bool ExportWizard::openAfter() const
{
    return m_setup.offerOpen && m_open->isChecked();
}

bool ExportWizard::validateCurrentPage()
{
    const grid::GridExport chosen = choice();
    if (currentId() == 1 && chosen.fields.isEmpty()) {
        m_prompt.warning(tr("Není vybrán žádný sloupec!"));
        return false;
    }
    if (currentId() == 2) {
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
