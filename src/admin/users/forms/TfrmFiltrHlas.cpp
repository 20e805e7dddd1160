#include "admin/users/forms/TfrmFiltrHlas.h"

#include "admin/users/RowFinder.h"
#include "admin/users/UserListOrder.h"
#include "admin/users/forms/TickMarks.h"
#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/DocumentStore.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/TfrmUISfiltr.h"
#include "ui/forms/TitleSort.h"

#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

TfrmFiltrHlas::TfrmFiltrHlas(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_rights(context.connection, context.prompt)
{
    setObjectName(u"TfrmFiltrHlas"_s);
    setWindowTitle(tr("Práva pro práci s Hlášeními"));
    resize(1000, 560);
    chooseExportFile = [this] {
        return QFileDialog::getSaveFileName(this, QString(), u"PravaNaHlaseni.xlsx"_s,
                                            tr("Excel soubory (*.xlsx)"));
    };
    openWorkbook = [this](const QString &path) {
        static core::services::DesktopServicesOpener opener;
        core::services::DocumentStore(QFileInfo(path).path(), opener, m_context.prompt).open(path);
    };

    m_users = std::make_unique<core::data::QueryDataset>(context.connection);
    m_users->setSql(m_rights.usersSql());
    m_users->setParams({false});
    m_users->setUpdateTable(*core::schema::findTable(u"Uis"_s));
    m_users->open();

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Seznam uživatelů"), this));
    m_grid = new ui::forms::DatasetGrid(*m_users, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid3"_s);
    m_grid->setColumns({{u"KODUIS"_s, QT_TR_NOOP("Číslo uživatele"), 6},
                        {u"CELEJMENO"_s, QT_TR_NOOP("Celé jméno"), 20},
                        {u"JMENOUIS"_s, QT_TR_NOOP("Jméno"), 12},
                        {u"UisGroup"_s, QT_TR_NOOP("Skupina"), 8},
                        {u"GroupNazevLookUp"_s, QT_TR_NOOP("Skupina název"), 16}},
                       "admin::users::TfrmFiltrHlas");
    m_grid->setTickable(true);
    m_grid->columns().setSortField(u"CELEJMENO"_s, ui::grid::SortType::Ascending);
    m_grid->applyLayout();
    // Each order is a reading of its own; the ticks stay on their users.
    new ui::forms::TitleSort(*m_grid, *m_users,
                             ui::kit::ListSort::byFields(UserListOrder::fields()), m_context.prompt,
                             [this](const QString &field) {
                                 rereadKeepingTicks(*m_grid, u"KODUIS"_s, [&] {
                                     m_users->setSql(m_rights.usersSql(field));
                                 });
                             });
    QHBoxLayout *marks = tickMarks(m_grid, this, u"lblUsers"_s);
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"LMDButton15"_s);
    connect(find, &QPushButton::clicked, this, [this] {
        RowFinder(*m_users, {u"KODUIS"_s, u"CELEJMENO"_s, u"JMENOUIS"_s}, m_context.prompt).run();
    });
    marks->addWidget(find);
    left->addLayout(marks);
    left->addWidget(m_grid, 1);
    auto *group = new QPushButton(tr("Označit všechny uživatele skupiny : "), this);
    group->setObjectName(u"Menu3"_s);
    group->setFlat(true);
    connect(group, &QPushButton::clicked, this,
            [this] { markUsersOfGroup(*m_grid, u"UisGroup"_s); });
    connect(m_users.get(), &core::data::Dataset::currentChanged, group, [this, group] {
        group->setText(
            tr("Označit všechny uživatele skupiny : ")
            + (m_users->isEmpty() ? QString() : m_users->field(u"GroupNazevLookUp"_s).asString()));
    });
    left->addWidget(group);
    layout->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Uživatelský filtr práv"), this));
    m_tabs = new QTabWidget(this);
    for (const FailureReportRights::Tab &tab : FailureReportRights::tabs()) {
        auto *memo = new ui::forms::FieldEditor(m_users->field(tab.field), context.prompt, m_tabs);
        memo->setObjectName(u"mem"_s + tab.field);
        m_tabs->addTab(memo, tr(tab.caption));
    }
    right->addWidget(m_tabs, 1);
    auto *buttons = new QHBoxLayout;
    m_choose = new QPushButton(tr("Výběr filtru"), this);
    m_choose->setObjectName(u"btnExport"_s);
    m_choose->setEnabled(context.modules != nullptr);
    connect(m_choose, &QPushButton::clicked, this, &TfrmFiltrHlas::chooseFilter);
    m_clear = new QPushButton(tr("Výmaz filtru"), this);
    m_clear->setObjectName(u"LMDButton8"_s);
    connect(m_clear, &QPushButton::clicked, this, &TfrmFiltrHlas::clearFilter);
    m_export = new QPushButton(tr("Excel"), this);
    m_export->setObjectName(u"btnExcel"_s);
    connect(m_export, &QPushButton::clicked, this, &TfrmFiltrHlas::exportUsers);
    buttons->addWidget(m_choose);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_export);
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"btnOK"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    right->addLayout(buttons);
    layout->addLayout(right, 4);
}

TfrmFiltrHlas::~TfrmFiltrHlas()
{
    if (m_users->isEditing())
        core::data::runShowingErrors(&m_context.prompt, [this] { m_users->post(); });
}

QList<int> TfrmFiltrHlas::tickedUsers() const
{
    QList<int> users;
    for (const QString &code : m_grid->tickedValues(u"KODUIS"_s))
        users.append(code.toInt());
    return users;
}

void TfrmFiltrHlas::chooseFilter()
{
    m_users->checkBrowseMode();
    const QList<int> users = tickedUsers();
    if (!m_rights.checkUsers(users))
        return;
    core::modules::TDM &dm = m_context.modules->get<core::modules::TDM>();
    const int tab = m_tabs->currentIndex();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        FailureReportRights::offerStoredFilters(dm.fftUISfiltr, dm.loggedUserCode(), tab);
        ui::forms::TfrmUISfiltr picker(m_context, false, this);
        if (picker.exec() == QDialog::Accepted && !dm.fftUISfiltr.isEmpty())
            m_rights.assign(tab, dm.fftUISfiltr.field(u"Filter"_s).asString(), users);
    });
    afterChange();
}

void TfrmFiltrHlas::clearFilter()
{
    m_users->checkBrowseMode();
    const QList<int> users = tickedUsers();
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_rights.clear(m_tabs->currentIndex(), users); });
    afterChange();
}

void TfrmFiltrHlas::afterChange()
{
    rereadKeepingTicks(*m_grid, u"KODUIS"_s, [this] { m_users->refresh(); });
    if (m_context.modules)
        m_context.modules->get<core::modules::TDM>().refreshLoggedUser();
}

void TfrmFiltrHlas::exportUsers()
{
    QString path = chooseExportFile();
    if (path.isEmpty())
        return;
    if (!path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        path += u".xlsx"_s;
    m_users->checkBrowseMode();
    if (core::data::runShowingErrors(&m_context.prompt,
                                     [&] { FailureReportRights::exportUsers(path, *m_users); }))
        openWorkbook(path);
}

} // namespace admin::users
