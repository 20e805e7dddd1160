/*
 * Lets the user pick one of a report's stored templates from a grid bound to the picker's dataset.
 * The window returns only accepted or rejected; the choice itself is the row left current in that
 * dataset. TemplatePickerWindows builds a new window for each pick() and hands it the double click
 * guard before it opens.
 */
#include "reporting/forms/TfrmVyberTemplate.h"

#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"

#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace reporting {

namespace {

using namespace Qt::StringLiterals;

class BoldDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call comes first because it can set the font from the model; bold set before it
    // could be overwritten.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setBold(true);
    }
};

} // namespace

// The picker is kept by reference and has to outlive the window.
TfrmVyberTemplate::TfrmVyberTemplate(TemplatePicker &picker, core::Prompt &prompt, QWidget *parent)
    : QDialog(parent)
    , m_picker(picker)
    , m_grid(new ui::forms::DatasetGrid(picker.tblTemplate(), prompt, this))
    , m_ok(new QPushButton(this))
{
    setObjectName(u"frmVyberTemplate"_s);
    setWindowTitle(tr("Templates"));
    m_grid->setObjectName(u"SMDBGrid1"_s);
    // QT_TRANSLATE_NOOP only marks the captions for translation. The context passed as the last
    // argument has to match the one in the macros for a lookup to find them.
    m_grid->setColumns(
        {{u"Name"_s, QT_TRANSLATE_NOOP("reporting::TfrmVyberTemplate", "Jméno šablony"), 120},
         {u"Text"_s, QT_TRANSLATE_NOOP("reporting::TfrmVyberTemplate", "Popis šablony"), 300}},
        "reporting::TfrmVyberTemplate");
    // The column is looked up by field name, so this must follow setColumns(). A view does not own
    // its delegate; the grid as parent deletes it.
    m_grid->setItemDelegateForColumn(m_grid->columnOf(u"Name"_s), new BoldDelegate(m_grid));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ok->setObjectName(u"btnOK"_s);
    m_ok->setText(tr("OK"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    connect(m_ok, &QPushButton::clicked, this, &TfrmVyberTemplate::ok);
    // Without a guard function a double click counts as OK; with one, it is asked anew at each
    // double click.
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this] {
        if (!m_doubleClickBlocked || !m_doubleClickBlocked())
            ok();
    });
    connect(m_grid, &QWidget::customContextMenuRequested, this, &TfrmVyberTemplate::showMenu);
    resize(480, 300);
}

void TfrmVyberTemplate::ok()
{
    accept();
}

void TfrmVyberTemplate::showMenu(const QPoint &at)
{
    if (!m_picker.canDelete())
        return;
    QMenu menu(this);
    const QAction *remove = menu.addAction(tr("Delete"));
    // The position arrives in viewport coordinates, hence the mapping through viewport(). A menu
    // closed without a choice returns null, which never equals remove, so nothing is deleted.
    if (menu.exec(m_grid->viewport()->mapToGlobal(at)) == remove)
        m_picker.deleteCurrent();
}

TemplatePickerWindows::TemplatePickerWindows(core::Prompt &prompt, QWidget *parent)
    : m_prompt(prompt)
    , m_parent(parent)
{
}

bool TemplatePickerWindows::pick(TemplatePicker &picker)
{
    TfrmVyberTemplate window(picker, m_prompt, m_parent);
    window.setDoubleClickBlocked(m_doubleClickBlocked);
    // Closing the window in any way other than accept() gives false.
    return window.exec() == QDialog::Accepted;
}

} // namespace reporting
