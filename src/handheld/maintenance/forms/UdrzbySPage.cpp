#include "handheld/maintenance/forms/UdrzbySPage.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

UdrzbySPage::UdrzbySPage(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QTableView(this))
    , m_memo(new QTextEdit(this))
    , m_navigator(new ListNavigator(u"BindNavigatorUdrzbyS"_s, this))
{
    setObjectName(u"TabUdrzbyS"_s);
    m_grid->setObjectName(u"GridUdrzbyS"_s);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(40);
    m_memo->setObjectName(u"MemoTMSPopisUdrzbyS"_s);
    m_memo->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 3);
    layout->addWidget(new QLabel(tr("Popis"), this));
    layout->addWidget(m_memo, 1);
    layout->addWidget(m_navigator);
}

} // namespace handheld::maintenance
