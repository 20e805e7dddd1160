/*
 * Builds the widgets of the tab and reaches no data itself; models, texts and button actions have
 * to come from outside, through the getters. The constructor fixes the layout and the object names
 * once. The one event handled here is a press on the find edit, which travels through eventFilter
 * and leaves as keyboardRequested.
 */
#include "handheld/maintenance/forms/UdrzbySPage.h"

#include "handheld/shell/DirectionalFind.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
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
    , m_find(new QLineEdit(this))
    , m_findButton(new QPushButton(tr("Hledat"), this))
    , m_directions(new QMenu(this))
{
    setObjectName(u"TabUdrzbyS"_s);
    m_grid->setObjectName(u"GridUdrzbyS"_s);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(40);
    m_memo->setObjectName(u"MemoTMSPopisUdrzbyS"_s);
    m_memo->setReadOnly(true);
    m_find->setObjectName(u"eFindPopisUdr"_s);
    // Without this filter a press on the edit would not pass through eventFilter, and
    // keyboardRequested would stay silent.
    m_find->installEventFilter(this);
    m_findButton->setObjectName(u"btnFindPopisUdr"_s);
    m_directions->setObjectName(u"ComboBoxFindPopisUdr"_s);
    // The entries follow the list DirectionalFind gives, so a direction added there appears here
    // too.
    for (const QString &direction : shell::DirectionalFind::directions())
        m_directions->addAction(direction);
    auto *findRow = new QHBoxLayout;
    findRow->setObjectName(u"Panel14"_s);
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_findButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 3);
    layout->addLayout(findRow);
    layout->addWidget(new QLabel(tr("Popis"), this));
    layout->addWidget(m_memo, 1);
    layout->addWidget(m_navigator);
}

bool UdrzbySPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only a mouse press asks for the keyboard; focus gained in another way does not. The press is
    // not swallowed, so the edit still places its cursor.
    if (watched == m_find && event->type() == QEvent::MouseButtonPress)
        Q_EMIT keyboardRequested();
    return QWidget::eventFilter(watched, event);
}

} // namespace handheld::maintenance
