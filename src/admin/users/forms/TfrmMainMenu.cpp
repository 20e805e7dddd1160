#include "admin/users/forms/TfrmMainMenu.h"

#include "core/services/forms/WaitCursor.h"
#include "core/data/ErrorDisplay.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// The mark of a forbidden item: a red box with a black frame.
QIcon forbiddenMark()
{
    QPixmap box(16, 16);
    box.fill(Qt::red);
    QPainter painter(&box);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(box);
}

} // namespace

TfrmMainMenu::TfrmMainMenu(core::db::Connection &connection, core::Prompt &prompt, int kodUis,
                           int typUis, const QString &fullName, QWidget *owner)
    : QDialog(owner)
    , m_prompt(prompt)
    , m_rights(connection, kodUis, typUis)
    , m_mark(forbiddenMark())
{
    setObjectName(u"TfrmMainMenu"_s);
    setWindowTitle(u"  "_s + fullName + u'(' + QString::number(kodUis) + u") - "_s
                   + tr("Práva k hlavnímu menu"));
    {
        const core::services::WaitCursor wait;
        core::data::runShowingErrors(&m_prompt, [this] { m_rights.open(); });
    }
    auto *layout = new QVBoxLayout(this);
    m_bar = new QMenuBar(this);
    m_bar->setNativeMenuBar(false);
    layout->setMenuBar(m_bar);
    resize(900, 120);

    const shell::MainMenu &menu = m_rights.menu();
    for (const shell::MainMenu::Item *top : menu.children(QString())) {
        QMenu *area = m_bar->addMenu(top->caption());
        area->setObjectName(top->name);
        area->menuAction()->setEnabled(top->enabled);
        for (const shell::MainMenu::Item *item : menu.children(top->name)) {
            if (item->isSeparator()) {
                area->addSeparator();
                continue;
            }
            QAction *action = area->addAction(item->caption());
            action->setObjectName(item->name);
            m_actions.insert(item->name.toLower(), action);
            if (!MenuRightsEditor::carriesRight(*item))
                continue;
            action->setCheckable(true);
            action->setEnabled(m_rights.changeable(item->name));
            showTick(action, m_rights.ticked(item->name));
            connect(action, &QAction::triggered, this, [this, action, name = item->name](bool on) {
                if (!m_rights.setTicked(name, on))
                    on = m_rights.ticked(name);
                showTick(action, on);
            });
        }
    }
}

void TfrmMainMenu::showTick(QAction *action, bool ticked)
{
    action->setChecked(ticked);
    action->setIcon(ticked && action->isEnabled() ? QIcon() : m_mark);
}

void TfrmMainMenu::done(int result)
{
    if (!m_stored) {
        m_stored = true;
        const core::services::WaitCursor wait;
        core::data::runShowingErrors(&m_prompt, [this] { m_rights.close(); });
    }
    QDialog::done(result);
}

} // namespace admin::users
