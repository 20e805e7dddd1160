/*
 * Builds a window around one dataset and leaves it to m_behaviour to decide whether that window
 * may close. The constructor opens the dataset, then lays out the navigator, the grid, the body
 * and the two buttons. Button clicks and a choosing double-click on a row end in accept() or
 * reject(). Both write the focused editor's text first and then ask m_behaviour, and the QDialog
 * part runs only when the answer is true.
 */
#include "ui/forms/CodeListDialog.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/WrittenTables.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/TitleSort.h"
#include "ui/kit/WrittenElsewhere.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui::forms {

CodeListDialog::CodeListDialog(core::data::Dataset &dataset, const Definition &definition,
                               core::Prompt &prompt, QWidget *owner)
    : QDialog(owner)
    , m_behaviour(dataset, definition.keyField, prompt)
    , m_prompt(prompt)
{
    // Keeps the part after the last "::", so "ui::forms::Foo" becomes "Foo" and a plain name stays
    // whole. The grid takes this object name as the form part of its stored layout's name, so it
    // has to be set before the window is shown.
    setObjectName(QString::fromLatin1(definition.formName).section(u"::"_s, -1));
    setWindowTitle(QCoreApplication::translate(definition.formName, definition.caption));
    // Opened before the navigator and the grid are made, as the grid's constructor already walks
    // the dataset's fields.
    m_behaviour.open();

    auto *layout = new QVBoxLayout(this);
    m_navigator = new DatasetNavigator(dataset, prompt, this);
    layout->addWidget(m_navigator);
    m_body = new QVBoxLayout;
    m_grid = new DatasetGrid(dataset, prompt, this);
    // Added to the options the grid's constructor has set: a definition can switch options on
    // here, not off.
    m_grid->setExOptions(m_grid->exOptions() | definition.gridOptions);
    m_grid->setColumns(definition.columns, definition.formName);
    // A message about a field without a description of its own names it as
    // the list's column does, not by the field's name.
    for (const kit::ListColumn &column : definition.columns)
        if (core::data::Field *field = dataset.findField(column.field);
            field && column.title && field->displayLabel() == field->name())
            field->setDisplayLabel(QCoreApplication::translate(definition.formName, column.title));
    // Null for a dataset that is not a table; the title sort and the following of other
    // workstations' saves are then both left out.
    auto *rows = dynamic_cast<core::data::TableDataset *>(&dataset);
    if (rows && !definition.sort.empty())
        m_titleSort = new TitleSort(*m_grid, *rows, kit::ListSort(definition.sort), prompt);
    // The list shows another workstation's save while it is open.
    if (rows)
        connect(&core::data::WrittenTables::of(rows->connection()),
                &core::data::WrittenTables::writtenElsewhere, this,
                [this](const QStringList &tables) {
                    kit::followWrittenElsewhere({&this->dataset()}, tables, isVisible(), m_prompt);
                });
    m_body->addWidget(m_grid, 1);
    layout->addLayout(m_body, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_back = new QPushButton(tr("Zpět"), this);
    m_back->setObjectName(QStringLiteral("btnZpet"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_back);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CodeListDialog::accept);
    connect(m_back, &QPushButton::clicked, this, &CodeListDialog::reject);
    connect(m_grid, &DatasetGrid::rowDoubleClicked, this, [this](int row) {
        // The click before has moved the dataset onto the row, unless refused.
        if (m_behaviour.doubleClickChooses() && this->dataset().recNo() == row)
            accept();
    });
    resize(640, 420);
}

void CodeListDialog::setOpenedFromMenu(bool fromMenu)
{
    m_behaviour.setMode(fromMenu ? kit::CodeListBehaviour::Mode::Menu
                                 : kit::CodeListBehaviour::Mode::Picker);
}

CodeListDialog::CodeListDialog(std::unique_ptr<core::data::Dataset> own,
                               const Definition &definition, core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(*own, definition, prompt, owner)
{
    // The delegated constructor has already bound the widgets to *own. Moving the pointer changes
    // the owner and not the object's address, so those references stay valid.
    m_own = std::move(own);
}

CodeListDialog::~CodeListDialog() = default;

void CodeListDialog::accept()
{
    // Enter can arrive while an editor still has the focus, with its text not yet in the field.
    // Written later, that text would miss the post.
    FieldEditor::commitFocused();
    if (m_behaviour.accept())
        QDialog::accept();
}

void CodeListDialog::reject()
{
    FieldEditor::commitFocused();
    // A false answer leaves the window open with the edit still pending.
    if (m_behaviour.close())
        QDialog::reject();
}

} // namespace ui::forms
