/*
 * Builds a dialog that collects a workbook path, the first data row and one column-letter box per
 * target field, and hands them out as a MaterialImportMapping. The boxes are generated from
 * MaterialImportMapping::targets(), and m_columns ties each box to its field for later reads and
 * writes. The widgets hold the entered state: mapping() is worked out from them on each call, so
 * saving, loading and accepting deal with whatever the boxes contain at that moment. path() and
 * mapping() report no errors themselves, so their results count as checked only once accept() has
 * closed the dialog.
 */
#include "failures/forms/MaterialImportWizard.h"

#include "core/app/Prompt.h"
#include "core/services/xlsx/XlsxSheet.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// The fields' titles as the material page's grid shows them.
const char *titleOf(const QString &field)
{
    // The titles are only marked for translation here; the constructor looks them up, naming the
    // same context, because tr() would search the dialog's own.
    static const QHash<QString, const char *> titles{
        {u"KodMat"_s, QT_TRANSLATE_NOOP("failures::ReportMaterialPage", "Kód materiálu")},
        {u"JinyKodMat"_s, QT_TRANSLATE_NOOP("failures::ReportMaterialPage", "Jiný kód")},
        {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("failures::ReportMaterialPage", "Množství")},
        {u"RealMnozstvi"_s, QT_TRANSLATE_NOOP("failures::ReportMaterialPage", "Skut. množství")},
        {u"KodModul"_s, QT_TRANSLATE_NOOP("failures::ReportMaterialPage", "Modul")},
        {u"Pozn"_s, QT_TRANSLATE_NOOP("failures::ReportMaterialPage", "Pozn")}};
    // A new target field needs an entry above: without one this gives a null pointer and its row
    // gets an empty label.
    return titles.value(field);
}

} // namespace

MaterialImportWizard::MaterialImportWizard(core::Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , m_prompt(prompt)
{
    setObjectName(u"SMIWizardDlg1"_s);
    setWindowTitle(tr("Import"));
    auto *form = new QFormLayout(this);
    auto *fileRow = new QHBoxLayout;
    m_file = new QLineEdit(this);
    m_file->setObjectName(u"edtSoubor"_s);
    auto *browse = new QToolButton(this);
    browse->setText(u"…"_s);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString chosen =
            QFileDialog::getOpenFileName(this, tr("Import"), m_file->text(), tr("xlsx (*.xlsx)"));
        // A cancelled chooser gives an empty string, which must not wipe a path already entered.
        if (!chosen.isEmpty())
            m_file->setText(chosen);
    });
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    form->addRow(tr("Soubor"), fileRow);
    m_firstRow = new QSpinBox(this);
    m_firstRow->setObjectName(u"spnPrvniRadek"_s);
    m_firstRow->setRange(1, core::services::XlsxSheet::maxRows);
    // The default comes from a fresh mapping, so it is defined in one place.
    m_firstRow->setValue(MaterialImportMapping().firstRow);
    form->addRow(tr("První řádek dat"), m_firstRow);
    for (const QString &field : MaterialImportMapping::targets()) {
        auto *column = new QLineEdit(this);
        column->setObjectName(u"edt"_s + field);
        // Three letters reach the last column an XLSX sheet can have, XFD.
        column->setMaxLength(3);
        m_columns.insert(field, column);
        form->addRow(QCoreApplication::translate("failures::ReportMaterialPage", titleOf(field)),
                     column);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // ActionRole buttons neither accept nor reject, so the dialog stays open after a mapping is
    // saved or loaded.
    QPushButton *save = buttons->addButton(tr("Uložit mapování"), QDialogButtonBox::ActionRole);
    save->setObjectName(u"btnUlozitMapovani"_s);
    QPushButton *load = buttons->addButton(tr("Načíst mapování"), QDialogButtonBox::ActionRole);
    load->setObjectName(u"btnNacistMapovani"_s);
    connect(save, &QPushButton::clicked, this, &MaterialImportWizard::saveMappingFile);
    connect(load, &QPushButton::clicked, this, &MaterialImportWizard::loadMappingFile);
    connect(buttons, &QDialogButtonBox::accepted, this, &MaterialImportWizard::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MaterialImportWizard::reject);
    form->addRow(buttons);
    m_chooseMappingFile = [this](bool toSave) {
        const QString filter = tr("Mapování importu (*.ini)");
        return toSave ? QFileDialog::getSaveFileName(this, tr("Uložit mapování"), {}, filter)
                      : QFileDialog::getOpenFileName(this, tr("Načíst mapování"), {}, filter);
    };
}

QString MaterialImportWizard::path() const
{
    return m_file->text().trimmed();
}

MaterialImportMapping MaterialImportWizard::mapping() const
{
    // Walking targets() instead of the hash keeps the columns in a fixed order. Blank boxes and
    // letters that columnOf() answers with 0 are dropped silently, which is why accept() looks for
    // wrong letters itself.
    MaterialImportMapping mapping;
    mapping.firstRow = m_firstRow->value();
    for (const QString &field : MaterialImportMapping::targets())
        if (const int column = MaterialImportMapping::columnOf(m_columns.value(field)->text());
            column > 0)
            mapping.columns.append({field, column});
    return mapping;
}

void MaterialImportWizard::saveMappingFile()
{
    const QString file = m_chooseMappingFile ? m_chooseMappingFile(true) : QString();
    // Saving does not go through the checks of accept(), so a half-filled mapping can be stored;
    // columns that cannot be read are simply absent from the file.
    if (!file.isEmpty() && !mapping().save(file))
        m_prompt.warning(tr("Mapování nelze uložit do souboru %1.").arg(file));
}

void MaterialImportWizard::loadMappingFile()
{
    const QString file = m_chooseMappingFile ? m_chooseMappingFile(false) : QString();
    if (file.isEmpty())
        return;
    // The file is read completely before any widget changes, so a failed load leaves the entries
    // as they were.
    const std::optional<MaterialImportMapping> loaded = MaterialImportMapping::load(file);
    if (!loaded) {
        m_prompt.warning(tr("Soubor %1 neobsahuje mapování importu.").arg(file));
        return;
    }
    m_firstRow->setValue(loaded->firstRow);
    // Boxes of fields the file does not name have to be emptied too, or the result would mix the
    // old mapping with the loaded one.
    for (QLineEdit *column : std::as_const(m_columns))
        column->clear();
    for (const MaterialImportMapping::Column &column : loaded->columns)
        m_columns.value(column.field)->setText(MaterialImportMapping::lettersOf(column.column));
}

void MaterialImportWizard::accept()
{
    // An empty path, a folder and a missing file all fail here. Each failed check returns without
    // reaching QDialog::accept(), which keeps the dialog open.
    if (!QFileInfo(path()).isFile()) {
        m_prompt.warning(tr("Vyberte sešit, ze kterého se má importovat."));
        m_file->setFocus();
        return;
    }
    bool any = false;
    for (const QString &field : MaterialImportMapping::targets()) {
        QLineEdit *column = m_columns.value(field);
        if (column->text().trimmed().isEmpty())
            continue;
        // Blank boxes were skipped above, so a 0 here means a typing error; the focus goes to the
        // box concerned.
        if (MaterialImportMapping::columnOf(column->text()) == 0) {
            m_prompt.warning(tr("Sloupec \"%1\" neexistuje.").arg(column->text()));
            column->setFocus();
            return;
        }
        any = true;
    }
    if (!any) {
        m_prompt.warning(tr("Zadejte sloupec alespoň jedné položky."));
        return;
    }
    QDialog::accept();
}

} // namespace failures
