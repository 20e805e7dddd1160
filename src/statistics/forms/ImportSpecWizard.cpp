/*
 * Asks in three wizard pages for what an import of available hours needs: the source file, its
 * columns and formats, and an optional path for keeping the description. run leads through it all:
 * it shows the wizard modally, has spec turn the inputs into an ImportSpec and writes that as JSON
 * when a path was given. validateCurrentPage holds the user on a page whose input is unusable and
 * depends on the order in which the constructor adds the pages.
 */
#include "statistics/forms/ImportSpecWizard.h"

#include "core/app/Prompt.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWizardPage>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

QSpinBox *spin(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    // The range goes in before the value: a new spin box allows 0 to 99 and would cut a larger
    // start value down to 99.
    box->setRange(1, 1000);
    box->setValue(value);
    return box;
}

// A line edit with a "…" button choosing a file.
QHBoxLayout *fileRow(QLineEdit *edit, QWidget *parent, bool save)
{
    auto *row = new QHBoxLayout;
    auto *browse = new QPushButton(u"…"_s, parent);
    QObject::connect(browse, &QPushButton::clicked, edit, [edit, parent, save] {
        const QString file = save
            ? QFileDialog::getSaveFileName(parent, {}, edit->text(),
                                           ImportSpecWizard::tr("Popis importu (*.json)"))
            : QFileDialog::getOpenFileName(parent, {}, edit->text());
        // A cancelled dialog returns an empty name, and the path already typed stays.
        if (!file.isEmpty())
            edit->setText(file);
    });
    row->addWidget(edit);
    row->addWidget(browse);
    return row;
}

} // namespace

ImportSpecWizard::ImportSpecWizard(core::Prompt &prompt, QWidget *parent)
    : QWizard(parent)
    , m_prompt(prompt)
{
    setObjectName(u"ImportSpecWizard"_s);
    setWindowTitle(tr("Import disponibilního času"));
    // The start values come from a default-constructed ImportSpec, so the wizard proposes what a
    // description without input would hold; the first data row is set apart from it, to 2.
    const mtbf::ImportSpec defaults;

    auto *source = new QWizardPage(this);
    source->setTitle(tr("Soubor"));
    auto *sourceForm = new QFormLayout(source);
    sourceEdit = new QLineEdit(source);
    sourceForm->addRow(tr("Soubor CSV"), fileRow(sourceEdit, source, false));
    separatorEdit = new QLineEdit(QString(defaults.separator), source);
    separatorEdit->setMaxLength(1);
    sourceForm->addRow(tr("Oddělovač"), separatorEdit);
    firstRow = spin(source, 2);
    sourceForm->addRow(tr("Data od řádku"), firstRow);
    // addPage numbers the pages from 0 in the order of the calls. validateCurrentPage tests for 0
    // and 1, so a page put in front or between has to change those numbers too.
    addPage(source);

    auto *columns = new QWizardPage(this);
    columns->setTitle(tr("Sloupce a formáty"));
    auto *columnForm = new QFormLayout(columns);
    groupColumn = spin(columns, defaults.groupColumn);
    dateColumn = spin(columns, defaults.dateColumn);
    hoursColumn = spin(columns, defaults.hoursColumn);
    dateFormat = new QLineEdit(defaults.dateFormat, columns);
    decimalEdit = new QLineEdit(QString(defaults.decimal), columns);
    decimalEdit->setMaxLength(1);
    columnForm->addRow(tr("Sloupec skupiny"), groupColumn);
    columnForm->addRow(tr("Sloupec data"), dateColumn);
    columnForm->addRow(tr("Sloupec hodin"), hoursColumn);
    columnForm->addRow(tr("Formát data"), dateFormat);
    columnForm->addRow(tr("Desetinný oddělovač"), decimalEdit);
    addPage(columns);

    auto *keep = new QWizardPage(this);
    keep->setTitle(tr("Uložení popisu"));
    auto *keepForm = new QFormLayout(keep);
    saveEdit = new QLineEdit(keep);
    keepForm->addRow(tr("Uložit popis do"), fileRow(saveEdit, keep, true));
    addPage(keep);
}

mtbf::ImportSpec ImportSpecWizard::spec() const
{
    mtbf::ImportSpec spec;
    spec.sourceFile = sourceEdit->text().trimmed();
    // An emptied separator or decimal field keeps the default of ImportSpec; the check is also
    // needed because an empty string has no character 0.
    if (!separatorEdit->text().isEmpty())
        spec.separator = separatorEdit->text()[0];
    if (!decimalEdit->text().isEmpty())
        spec.decimal = decimalEdit->text()[0];
    spec.firstRow = firstRow->value();
    spec.groupColumn = groupColumn->value();
    spec.dateColumn = dateColumn->value();
    spec.hoursColumn = hoursColumn->value();
    spec.dateFormat = dateFormat->text().trimmed();
    return spec;
}

bool ImportSpecWizard::validateCurrentPage()
{
    // An empty path, a missing file and a folder all fail isFile. The path is trimmed as in spec,
    // so the file checked is the one the description names.
    if (currentId() == 0 && !QFileInfo(sourceEdit->text().trimmed()).isFile()) {
        m_prompt.message(tr("Soubor %1 neexistuje.").arg(sourceEdit->text().trimmed()),
                         core::Prompt::Icon::Warning);
        return false;
    }
    // The format is trimmed before the test, since spec trims it too: a few blanks would otherwise
    // pass here and end up as an empty format.
    if (currentId() == 1 && dateFormat->text().trimmed().isEmpty()) {
        m_prompt.message(tr("Zadejte formát data."), core::Prompt::Icon::Warning);
        return false;
    }
    return QWizard::validateCurrentPage();
}

std::optional<mtbf::ImportSpec> ImportSpecWizard::run(core::Prompt &prompt, QWidget *parent)
{
    ImportSpecWizard wizard(prompt, parent);
    if (wizard.exec() != QDialog::Accepted)
        return std::nullopt;
    const mtbf::ImportSpec spec = wizard.spec();
    const QString keep = wizard.saveEdit->text().trimmed();
    // Keeping the description is a side step: when opening or writing reports an error the user is
    // warned, and the description is still returned for the import. The file closes as it goes out
    // of scope.
    if (!keep.isEmpty()) {
        QFile file(keep);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(spec.toJson()) < 0)
            prompt.message(tr("Popis importu nelze uložit do %1.").arg(keep),
                           core::Prompt::Icon::Warning);
    }
    return spec;
}

} // namespace statistics
