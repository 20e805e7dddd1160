#include "admin/users/forms/TfrmParamUIS.h"

#include "admin/users/SessionControls.h"
#include "admin/users/forms/UserParamTabs.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

TfrmParamUIS::TfrmParamUIS(core::data::Dataset &row, std::unique_ptr<SessionControls> session,
                           core::data::DataModules &modules, const core::ScreenRegistry &screens,
                           core::Prompt &prompt, QSettings &registry, QWidget *parent)
    : QDialog(parent)
    , m_session(std::move(session))
    , m_rules(row, *m_session)
    , m_prompt(prompt)
{
    setObjectName(u"TfrmParamUIS"_s);
    setWindowTitle(tr("Uživatelské parametry "));
    auto *layout = new QVBoxLayout(this);
    m_tabWidget = new QTabWidget(this);
    layout->addWidget(m_tabWidget);
    m_tabs =
        new UserParamTabs(m_tabWidget, m_rules, UserParamTabs::Mode::Own, modules, screens, prompt);
    m_tabs->inactivityChanged = [this](int minutes) {
        core::data::runShowingErrors(&m_prompt, [&] { m_rules.setInactivityMinutes(minutes); });
    };

    QWidget *other = m_tabs->otherTab();
    other->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(other, &QWidget::customContextMenuRequested, this, [this, other, &registry](QPoint at) {
        QMenu menu;
        QAction *clear = menu.addAction(tr("Delete registry keys (Forms size and placement)"));
        if (menu.exec(other->mapToGlobal(at)) == clear) {
            clearWindowPlacements(registry);
            m_prompt.message(u"OK"_s);
        }
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Zpět"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 600);
}

TfrmParamUIS::~TfrmParamUIS() = default;

void TfrmParamUIS::done(int result)
{
    if (result == QDialog::Accepted) {
        if (!core::data::runShowingErrors(&m_prompt, [&] { m_rules.ok(); }))
            return;
    } else {
        m_rules.cancel();
    }
    QDialog::done(result);
}

} // namespace admin::users
