#include "maintenance/entry/forms/TickedRows.h"

#include "ui/forms/DatasetGrid.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

TickedRows::TickedRows(core::data::Dataset &rows, const std::vector<ui::kit::ListColumn> &columns,
                       const QString &title, core::Prompt &prompt, QWidget *owner)
    : QDialog(owner)
{
    setObjectName(u"TickedRows"_s);
    setWindowTitle(title);
    resize(700, 450);
    auto *column = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(rows, prompt, this);
    m_grid->setObjectName(u"gridTicked"_s);
    m_grid->setColumns(columns, "maintenance::entry::TfrmZapisUdrzby");
    m_grid->setTickable(true);
    auto *marks = new QHBoxLayout;
    auto *all = new QPushButton(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Označit vše"), this);
    all->setObjectName(u"Oznac"_s);
    auto *none = new QPushButton(
        QCoreApplication::translate("maintenance::entry::TfrmZapisUdrzby", "Odznačit vše"), this);
    none->setObjectName(u"Odznac"_s);
    connect(all, &QPushButton::clicked, m_grid, &ui::forms::DatasetGrid::SelectAllClick);
    connect(none, &QPushButton::clicked, m_grid, &ui::forms::DatasetGrid::UnSelectAllClick);
    marks->addWidget(all);
    marks->addWidget(none);
    marks->addStretch(1);
    column->addLayout(marks);
    column->addWidget(m_grid, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

QStringList TickedRows::ticked(const QString &field) const
{
    return m_grid->tickedValues(field);
}

} // namespace maintenance::entry
