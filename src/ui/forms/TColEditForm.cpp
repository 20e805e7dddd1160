/*
 * Edits a grid's layout in a dialog: the grid's options as boxes and its columns as table rows.
 * The constructor fills the widgets from m_layout, and later edits live in the widgets until
 * readRows() folds the rows back into m_layout.columns. Inserting and moving columns call it
 * before changing the list, and edited() calls it before adding the options. Only OK passes the
 * result to the saver; Cancel drops it. Rows and columns are matched by column id, not by position
 * or field name.
 */
#include "ui/forms/TColEditForm.h"

#include "core/app/Prompt.h"
#include "ui/grid/TDBGridSaver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui::forms {

namespace {

// The order must match the header labels set in the constructor. ColumnCount stays last, since its
// value, 6, is the table's number of columns.
enum Column {
    FieldColumn,
    TitleColumn,
    WidthColumn,
    VisibleColumn,
    AlignmentColumn,
    ReadOnlyColumn,
    ColumnCount
};

// A disabled item has no flags at all: the user can't toggle it, but its check state still shows
// and is read back by readRows().
QTableWidgetItem *checkItem(bool checked, bool enabled)
{
    auto *item = new QTableWidgetItem;
    item->setFlags(enabled ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemFlags());
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

TColEditForm::TColEditForm(grid::TDBGridSaver &saver, QStringList fields, core::Prompt *prompt,
                           QWidget *parent)
    : QDialog(parent)
    , m_saver(saver)
    , m_prompt(prompt)
    , m_layout(saver.thisGrid()->layout())
{
    saver.thisGrid()->captureLayout();
    // Read again because captureLayout() comes after the initialiser list; the widgets below must
    // show the captured state.
    m_layout = saver.thisGrid()->layout();
    setWindowTitle(tr("Editor mřížky"));
    auto *layout = new QVBoxLayout(this);

    auto *options = new QFormLayout;
    seFixedCols = new QSpinBox(this);
    // The range comes before the value, since a spin box clamps to its current range, 0 to 99 by
    // default.
    seFixedCols->setRange(0, std::max(0, m_layout.columns.count()));
    seFixedCols->setValue(m_layout.options.fixedCols);
    options->addRow(tr("Pevné sloupce"), seFixedCols);
    const auto check = [&](const QString &caption, bool value) {
        auto *box = new QCheckBox(caption, this);
        box->setChecked(value);
        options->addRow(box);
        return box;
    };
    cbIndicator = check(tr("Indikátor řádku"), m_layout.options.indicator);
    cbRowLines = check(tr("Vodorovné čáry"), m_layout.options.rowLines);
    cbColLines = check(tr("Svislé čáry"), m_layout.options.colLines);
    cbRowSelect = check(tr("Výběr celých řádků"), m_layout.options.rowSelect);
    cbMultiSelect = check(tr("Výběr více řádků"), m_layout.options.multiSelect);
    cbIsFixedColor = check(tr("Pevné sloupce v barvě záhlaví"), m_layout.options.isFixedColor);
    cbReadOnly = check(tr("Jen pro čtení"), m_layout.options.readOnly || m_layout.designReadOnly);
    // The box shows both read-only flags as one, and is locked when the design sets it.
    cbReadOnly->setEnabled(!m_layout.designReadOnly);
    layout->addLayout(options);

    Columns = new QTableWidget(0, ColumnCount, this);
    Columns->setHorizontalHeaderLabels({tr("Pole"), tr("Titulek"), tr("Šířka"), tr("Viditelný"),
                                        tr("Zarovnání"), tr("Jen pro čtení")});
    Columns->verticalHeader()->hide();
    for (const grid::GridColumn &column : m_layout.columns) {
        Columns->insertRow(Columns->rowCount());
        fillRow(Columns->rowCount() - 1, column);
    }
    layout->addWidget(Columns);

    auto *buttons = new QHBoxLayout;
    auto *up = new QPushButton(tr("Nahoru"), this);
    auto *down = new QPushButton(tr("Dolů"), this);
    connect(up, &QPushButton::clicked, this, [this] {
        const int row = Columns->currentRow();
        if (row > 0)
            moveColumn(row, row - 1);
    });
    connect(down, &QPushButton::clicked, this, [this] {
        const int row = Columns->currentRow();
        if (row >= 0 && row + 1 < Columns->rowCount())
            moveColumn(row, row + 1);
    });
    cbInsertField = new QComboBox(this);
    for (const QString &field : fields) {
        // Only fields without a column are offered, so a field that is already shown can't be
        // inserted twice.
        if (m_layout.columns.indexOfField(field) < 0)
            cbInsertField->addItem(field);
    }
    BitBtnInsert = new QPushButton(tr("Vložit"), this);
    BitBtnInsert->setEnabled(!saver.CannotAddColumns && cbInsertField->count() > 0);
    cbInsertField->setEnabled(BitBtnInsert->isEnabled());
    connect(BitBtnInsert, &QPushButton::clicked, this, &TColEditForm::insertColumn);
    btnDefault = new QPushButton(tr("Výchozí"), this);
    connect(btnDefault, &QPushButton::clicked, this, &TColEditForm::setDefault);
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addWidget(cbInsertField);
    buttons->addWidget(BitBtnInsert);
    buttons->addStretch();
    buttons->addWidget(btnDefault);
    layout->addLayout(buttons);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        store();
        accept();
    });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    resize(640, 480);
}

// The row must already exist in the table. What is written here is what readRows() reads back, so
// the two have to change together.
void TColEditForm::fillRow(int row, const grid::GridColumn &column)
{
    auto *field = new QTableWidgetItem(column.fieldName);
    field->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The id ties the row to its column in readRows(), even after the title or the order has
    // changed.
    field->setData(Qt::UserRole, column.id);
    Columns->setItem(row, FieldColumn, field);
    Columns->setItem(row, TitleColumn, new QTableWidgetItem(column.title));
    auto *width = new QTableWidgetItem;
    // Stored as a number, not as text, so the table's default editor for the cell is a spin box.
    width->setData(Qt::EditRole, column.width);
    Columns->setItem(row, WidthColumn, width);
    Columns->setItem(row, VisibleColumn, checkItem(column.visible, true));
    auto *alignment = new QComboBox(Columns);
    // The index is the numeric value of ColumnAlignment, in both directions; the captions must
    // keep the order of that enum.
    alignment->addItems({tr("Vlevo"), tr("Vpravo"), tr("Na střed")});
    alignment->setCurrentIndex(int(column.alignment));
    Columns->setCellWidget(row, AlignmentColumn, alignment);
    // A column the screen made read-only stays so.
    Columns->setItem(row, ReadOnlyColumn, checkItem(column.isReadOnly(), !column.designReadOnly));
}

// Rebuilds the column list in the order of the table rows. Each column starts as a copy of its old
// self, so properties without a cell, such as the id and the field name, survive. A row whose id
// is unknown is skipped, and a column without a row drops out.
void TColEditForm::readRows()
{
    const grid::GridColumns columns = m_layout.columns;
    grid::GridColumns ordered = columns;
    ordered.clear();
    for (int row = 0; row < Columns->rowCount(); ++row) {
        const int id = Columns->item(row, FieldColumn)->data(Qt::UserRole).toInt();
        const int at = columns.indexOfId(id);
        if (at < 0)
            continue;
        grid::GridColumn column = columns[at];
        column.title = Columns->item(row, TitleColumn)->text();
        // A negative width becomes 0: -5 is stored as 0, 80 stays 80.
        column.width = std::max(0, Columns->item(row, WidthColumn)->data(Qt::EditRole).toInt());
        column.visible = Columns->item(row, VisibleColumn)->checkState() == Qt::Checked;
        column.alignment = grid::ColumnAlignment(
            static_cast<QComboBox *>(Columns->cellWidget(row, AlignmentColumn))->currentIndex());
        column.readOnly = Columns->item(row, ReadOnlyColumn)->checkState() == Qt::Checked;
        ordered.add(std::move(column));
    }
    m_layout.columns = std::move(ordered);
}

// Const for callers, yet it updates m_layout.columns through the cast. The options go only into
// the returned copy, so m_layout.options keeps the values the dialog opened with.
grid::GridLayout TColEditForm::edited() const
{
    const_cast<TColEditForm *>(this)->readRows();
    grid::GridLayout layout = m_layout;
    grid::GridOptions &o = layout.options;
    o.fixedCols = seFixedCols->value();
    o.indicator = cbIndicator->isChecked();
    o.rowLines = cbRowLines->isChecked();
    o.colLines = cbColLines->isChecked();
    o.rowSelect = cbRowSelect->isChecked();
    o.multiSelect = cbMultiSelect->isChecked();
    o.isFixedColor = cbIsFixedColor->isChecked();
    o.readOnly = cbReadOnly->isChecked();
    return layout;
}

void TColEditForm::store()
{
    m_saver.storeEdited(edited());
}

void TColEditForm::insertColumn()
{
    if (!BitBtnInsert->isEnabled() || cbInsertField->currentText().isEmpty())
        return;
    // Must precede the append: readRows() replaces the whole column list, which would leave the
    // reference below dangling.
    readRows();
    grid::GridColumn &column = m_layout.columns.append(cbInsertField->currentText());
    column.inserted = true;
    Columns->insertRow(Columns->rowCount());
    fillRow(Columns->rowCount() - 1, column);
    // The field now has a column, so it leaves the list; once the list is empty the button is
    // disabled.
    cbInsertField->removeItem(cbInsertField->currentIndex());
    BitBtnInsert->setEnabled(cbInsertField->count() > 0);
}

// Refills the table from the moved list instead of swapping cells. Titles, widths and checks typed
// so far exist only in the cells, so readRows() has to save them before the rows are cleared.
void TColEditForm::moveColumn(int from, int to)
{
    readRows();
    m_layout.columns.move(from, to);
    Columns->setRowCount(0);
    for (const grid::GridColumn &column : m_layout.columns) {
        Columns->insertRow(Columns->rowCount());
        fillRow(Columns->rowCount() - 1, column);
    }
    // Clearing the rows lost the current cell. Selecting the moved column again lets repeated
    // clicks carry it on, for example from row 3 to 2 and then to 1.
    Columns->setCurrentCell(to, TitleColumn);
}

// Acts on the saver at once, without waiting for OK, and leaves the open table as it is. The
// prompt is optional; without one no message appears.
void TColEditForm::setDefault()
{
    m_saver.SetDefault();
    if (m_prompt)
        m_prompt->message(tr("Výchozí rozvržení se projeví při příštím otevření formuláře."));
}

} // namespace ui::forms
