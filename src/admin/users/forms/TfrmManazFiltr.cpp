#include "admin/users/forms/TfrmManazFiltr.h"

#include "admin/users/forms/ReportMenu.h"
#include "admin/users/forms/SavedFilterPrint.h"
#include "admin/users/forms/TickMarks.h"
#include "admin/users/forms/TickedUsers.h"
#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

TfrmManazFiltr::TfrmManazFiltr(core::AppContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_manager(context.connection, context.prompt)
{
    setObjectName(u"TfrmManazFiltr"_s);
    setWindowTitle(tr("Manažer uživatelských filtrů"));
    resize(1100, 640);

    m_filters = std::make_unique<core::data::MemDataset>();
    using core::schema::FieldType;
    m_filters->declareField(u"Pos"_s, FieldType::Integer);
    m_filters->declareField(u"Cis"_s, FieldType::Integer);
    m_filters->declareField(u"File"_s, FieldType::String, 15);
    m_filters->declareField(u"Popis"_s, FieldType::String, 50);
    m_filters->declareField(u"Zamek"_s, FieldType::Boolean);
    m_filters->declareField(u"JePokroc"_s, FieldType::Boolean);
    m_filters->declareField(u"Filter"_s, FieldType::Memo);

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Všechny filtry v databázi"), this));
    m_filterGrid = new ui::forms::DatasetGrid(*m_filters, context.prompt, this);
    m_filterGrid->setObjectName(u"SMDBGrid2"_s);
    m_filterGrid->setColumns({{u"Cis"_s, QT_TR_NOOP("č."), 5},
                              {u"File"_s, QT_TR_NOOP("Soubor"), 10},
                              {u"Popis"_s, QT_TR_NOOP("Popis"), 24},
                              {u"Zamek"_s, QT_TR_NOOP("Zámek?"), 5},
                              {u"JePokroc"_s, QT_TR_NOOP("JePokročilý"), 5}},
                             "admin::users::TfrmManazFiltr");
    m_filterGrid->setTickable(true);
    m_filterGrid->applyLayout();
    left->addLayout(tickMarks(m_filterGrid, this, u"lblFilters"_s));
    left->addWidget(m_filterGrid, 2);
    m_memo = new QPlainTextEdit(this);
    m_memo->setReadOnly(true);
    left->addWidget(m_memo, 1);
    auto *filterButtons = new QHBoxLayout;
    m_lock = new QPushButton(tr("Zámek?"), this);
    m_sameNumber =
        new QPushButton(tr("Kopírovat aktuální filtr do ostatních se stejným číslem filtru"), this);
    m_delete = new QPushButton(tr("Odstranit vybrané"), this);
    m_whitespace = new QPushButton(u"Remove All Whitespaces"_s, this);
    for (QPushButton *button : {m_lock, m_sameNumber, m_delete, m_whitespace})
        filterButtons->addWidget(button);
    m_print = new QToolButton(this);
    m_print->setObjectName(u"btnTisky"_s);
    m_print->setText(tr("Tisky"));
    m_print->setPopupMode(QToolButton::InstantPopup);
    m_print->setEnabled(reporting::printsOf(m_context));
    auto *printMenu = new QMenu(m_print);
    const auto printing = [this] {
        return SavedFilterPrint(*reporting::printsOf(m_context), m_context.connection);
    };
    addReportMenu(*printMenu, tr("Uživatelské filtry"), u"mniUISfiltr"_s,
                  {[this, printing] {
                       core::data::runShowingErrors(&m_context.prompt,
                                                    [&] { printing().print(); });
                   },
                   [printing] { printing().editTemplate(); },
                   [printing] { printing().resetTemplate(); }});
    m_print->setMenu(printMenu);
    filterButtons->addWidget(m_print);
    left->addLayout(filterButtons);
    layout->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Seznam uživatelů"), this));
    TickedUsers list = addTickedUsers(*right, *this, context, {}, u"SMDBGrid3"_s,
                                      {{u"KODUIS"_s, QT_TR_NOOP("Kód"), 6},
                                       {u"CELEJMENO"_s, QT_TR_NOOP("Celé jméno"), 20},
                                       {u"JMENOUIS"_s, QT_TR_NOOP("Jméno"), 12},
                                       {u"UisGroup"_s, QT_TR_NOOP("Skupina"), 8}},
                                      "admin::users::TfrmManazFiltr");
    m_users = std::move(list.users);
    m_usersGrid = list.grid;
    m_add = new QPushButton(tr("Přidat uživatele"), this);
    m_remove = new QPushButton(tr("Odebrat vybrané uživatele z vybraných filtrů"), this);
    right->addWidget(m_add);
    right->addWidget(m_remove);
    const TemplateUserChoice byTemplate = addTemplateUserChoice(*right, *this, context.connection);
    m_template = byTemplate.box;
    m_templateOk = byTemplate.ok;
    layout->addLayout(right, 2);

    connect(m_filters.get(), &core::data::Dataset::currentChanged, this, [this] {
        const auto *entry = currentEntry();
        m_memo->setPlainText(entry ? entry->filter : QString());
    });
    connect(m_add, &QPushButton::clicked, this,
            [this] { run([this] { m_manager.addUsers(tickedFilters(), tickedUsers()); }); });
    connect(m_remove, &QPushButton::clicked, this,
            [this] { run([this] { m_manager.removeUsers(tickedFilters(), tickedUsers()); }); });
    connect(m_delete, &QPushButton::clicked, this,
            [this] { run([this] { m_manager.deleteFilters(tickedFilters()); }); });
    connect(m_lock, &QPushButton::clicked, this, [this] {
        if (const auto *entry = currentEntry())
            run([this, entry] { m_manager.toggleLock(*entry); });
    });
    connect(m_sameNumber, &QPushButton::clicked, this, [this] {
        if (const auto *entry = currentEntry())
            run([this, entry] { m_manager.copyToSameNumber(*entry); });
    });
    connect(m_whitespace, &QPushButton::clicked, this,
            [this] { run([this] { m_manager.removeWhitespace(); }); });
    connect(m_templateOk, &QPushButton::clicked, this, [this] {
        const int code = m_template->currentData().toInt();
        const QString name = m_template->currentText();
        run([&] { m_manager.assignFromTemplate(code, name, tickedUsers()); });
    });

    core::data::runShowingErrors(&context.prompt, [this] { m_manager.removeOrphans(); });
    rebuild();
}

TfrmManazFiltr::~TfrmManazFiltr() = default;

void TfrmManazFiltr::rebuild()
{
    const int position = m_filters->isActive() ? m_filters->recNo() : 0;
    m_entries = m_manager.list();
    m_filters->close();
    m_filters->emptyTable();
    m_filters->open();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const SavedFilterManager::Entry &e = m_entries[i];
        m_filters->append();
        m_filters->field(u"Pos"_s).setValue(int(i));
        m_filters->field(u"Cis"_s).setValue(e.cis);
        m_filters->field(u"File"_s).setValue(e.file);
        m_filters->field(u"Popis"_s).setValue(e.popis);
        m_filters->field(u"Zamek"_s).setValue(e.zamek);
        m_filters->field(u"JePokroc"_s).setValue(e.jePokroc);
        m_filters->field(u"Filter"_s).setValue(e.filter);
        m_filters->post();
    }
    m_filters->first();
    if (position > 0 && position < m_filters->recordCount())
        m_filters->moveTo(position);
    m_memo->setPlainText(currentEntry() ? currentEntry()->filter : QString());
}

const SavedFilterManager::Entry *TfrmManazFiltr::currentEntry() const
{
    if (m_filters->isEmpty())
        return nullptr;
    const int position = m_filters->field(u"Pos"_s).asInt();
    return position >= 0 && size_t(position) < m_entries.size() ? &m_entries[size_t(position)]
                                                                : nullptr;
}

std::vector<SavedFilterManager::Entry> TfrmManazFiltr::tickedFilters() const
{
    std::vector<SavedFilterManager::Entry> filters;
    for (const QString &position : m_filterGrid->tickedValues(u"Pos"_s))
        filters.push_back(m_entries.at(size_t(position.toInt())));
    return filters;
}

QList<int> TfrmManazFiltr::tickedUsers() const
{
    QList<int> users;
    for (const QString &code : m_usersGrid->tickedValues(u"KODUIS"_s))
        users.append(code.toInt());
    return users;
}

void TfrmManazFiltr::run(const std::function<void()> &action)
{
    core::data::runShowingErrors(&m_context.prompt, action);
    m_filterGrid->SelectedRows().clear();
    rebuild();
}

} // namespace admin::users
