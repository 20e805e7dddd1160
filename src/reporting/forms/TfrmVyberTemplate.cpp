#include "reporting/forms/TfrmVyberTemplate.h"

#include "core/data/DatasetModel.h"
#include "core/data/TableDataset.h"

#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace reporting {

namespace {

class BoldDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setBold(true);
    }
};

} // namespace

TfrmVyberTemplate::TfrmVyberTemplate(core::Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_grid(new QTableView(this))
    , m_ok(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmVyberTemplate"));
    setWindowTitle(tr("Templates"));
    m_grid->setObjectName(QStringLiteral("SMDBGrid1"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setText(tr("OK"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_grid, &QTableView::doubleClicked, this, [this] {
        if (!m_doubleClickBlocked || !m_doubleClickBlocked())
            accept();
    });
    connect(m_grid, &QTableView::customContextMenuRequested, this, &TfrmVyberTemplate::showMenu);
    resize(480, 300);
}

void TfrmVyberTemplate::showMenu(const QPoint &at)
{
    if (!m_picker || !m_picker->canDelete())
        return;
    QMenu menu(this);
    const QAction *remove = menu.addAction(tr("Delete"));
    if (menu.exec(m_grid->viewport()->mapToGlobal(at)) == remove)
        m_picker->deleteCurrent();
}

bool TfrmVyberTemplate::pick(TemplatePicker &picker)
{
    m_picker = &picker;
    core::data::DatasetModel model(picker.tblTemplate(), &m_prompt);
    BoldDelegate bold;
    m_grid->setModel(&model);
    auto &table = picker.tblTemplate();
    const int nameColumn = table.field(QStringLiteral("Name")).index();
    const int textColumn = table.field(QStringLiteral("Text")).index();
    for (int c = 0; c < model.columnCount(); ++c)
        m_grid->setColumnHidden(c, c != nameColumn && c != textColumn);
    m_grid->setItemDelegateForColumn(nameColumn, &bold);
    m_grid->selectRow(0);
    const auto follow = connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [&table](const QModelIndex &current) {
                if (current.isValid())
                    table.moveTo(current.row());
            });
    const bool ok = QDialog::exec() == QDialog::Accepted;
    if (ok && m_grid->currentIndex().isValid())
        table.moveTo(m_grid->currentIndex().row());
    disconnect(follow);
    m_grid->setItemDelegateForColumn(nameColumn, nullptr);
    m_grid->setModel(nullptr);
    m_picker = nullptr;
    return ok;
}

} // namespace reporting
