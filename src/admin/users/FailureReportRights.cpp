#include "admin/users/FailureReportRights.h"

#include "admin/users/UserListOrder.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"
#include "ui/grid/GridExcelExport.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

constexpr const char *context = "admin::users::TfrmFiltrHlas";

} // namespace

const std::vector<FailureReportRights::Tab> &FailureReportRights::tabs()
{
    static const std::vector<Tab> list{
        {QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "na Vyřízení"), u"FiltrHlas"_s,
         u"Hlaseni"_s,
         QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas",
                           "Právo na vyřízení hlášení - jen hl. z filtru lze Vyřídit")},
        {QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "na Převzetí"), u"FiltrHlas2"_s,
         u"Hlaseni"_s,
         QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas",
                           "Právo na převzetí (úplné ukončení) hlášení (2)")},
        {QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "na Upozornění"), u"FiltrHlas3"_s,
         u"Hlaseni"_s,
         QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Právo na upozornění na hlášení (3)")},
        {QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "na Typ hlášení"), u"FiltrHlas4"_s,
         u"TypHlas"_s,
         QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Právo, jaký typ hlášení smí zadat (4)")},
        {QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "na Typ řešení"), u"FiltrHlas5"_s,
         u"CisTypRes"_s,
         QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Právo, jaký typ hřešení smí zadat (5)")},
        {QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "na Nové hlášení"), u"FiltrHlas6"_s,
         u"Stroje"_s, nullptr},
    };
    return list;
}

FailureReportRights::FailureReportRights(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

QString FailureReportRights::usersSql(const QString &orderField) const
{
    const QString group = m_connection.dialect().identifier(u"Group"_s);
    QStringList filters;
    for (const Tab &tab : tabs())
        filters << u"u."_s + tab.field;
    return u"SELECT u.row_seq, u.KODUIS, u.JMENOUIS, u.CELEJMENO, u.TypUIS, "
           u"(SELECT r.Nazev FROM Rights r WHERE r.TYPUIS = u.TypUIS) AS VlNazevTypUISLookUp, u."_s
        + group + u" AS UisGroup, (SELECT MIN(g.Nazev) FROM CisUisGroup g WHERE g.Typ = u."_s
        + group + u") AS GroupNazevLookUp, "_s + filters.join(u", "_s)
        + u" FROM Uis u WHERE u.Blokace IS NULL OR u.Blokace = :Blokace ORDER BY "_s
        + UserListOrder::orderBy(m_connection.dialect(), orderField);
}

std::vector<FailureReportRights::StoredFilter> FailureReportRights::storedFilters(int administrator,
                                                                                  int tab) const
{
    std::vector<StoredFilter> result;
    const QString user = m_connection.dialect().identifier(u"User"_s);
    const QString file = m_connection.dialect().identifier(u"File"_s);
    QSqlQuery query = m_connection.exec(u"SELECT Cis, Popis, Filter FROM UISFiltr WHERE "_s + user
                                            + u" = ? AND "_s + file + u" = ? ORDER BY Cis"_s,
                                        {administrator, tabs().at(size_t(tab)).list});
    while (query.next())
        result.push_back(
            {query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()});
    return result;
}

void FailureReportRights::offerStoredFilters(core::data::Dataset &stored, int administrator,
                                             int tab)
{
    if (!stored.isActive())
        stored.open();
    stored.checkBrowseMode();
    stored.setFilterText(
        u"User = %1 and File = '%2'"_s.arg(administrator).arg(tabs().at(size_t(tab)).list));
    stored.setFiltered(true);
    stored.refresh();
    stored.first();
}

bool FailureReportRights::checkUsers(const QList<int> &users)
{
    if (!users.isEmpty())
        return true;
    m_prompt.message(tr("Vyberte uživatele!", "IDS_1"), core::Prompt::Icon::Information);
    return false;
}

void FailureReportRights::write(int tab, const QVariant &value, const QList<int> &users)
{
    const QString update =
        u"UPDATE Uis SET "_s + tabs().at(size_t(tab)).field + u" = ? WHERE KODUIS = ?"_s;
    core::db::Transaction transaction(m_connection);
    for (const int user : users)
        m_connection.exec(update, {value, user});
    transaction.commit();
}

bool FailureReportRights::assign(int tab, const QString &filter, const QList<int> &users)
{
    if (!checkUsers(users))
        return false;
    write(tab, filter, users);
    return true;
}

bool FailureReportRights::clear(int tab, const QList<int> &users)
{
    if (!checkUsers(users))
        return false;
    if (!m_prompt.confirm(tr("Chcete opravdu vymazat filtr?", "IDS_0")))
        return false;
    write(tab, QVariant(QMetaType::fromType<QString>()), users);
    return true;
}

void FailureReportRights::exportUsers(const QString &path, core::data::Dataset &users)
{
    const std::pair<const char16_t *, const char *> fixed[] = {
        {u"KODUIS", QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Číslo uživatele")},
        {u"JMENOUIS", QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Přihl.jméno")},
        {u"CELEJMENO", QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Celé jméno")},
        {u"TypUIS", QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Typ")},
        {u"VlNazevTypUISLookUp", QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Typ uživatele")},
        {u"UisGroup", QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Skupina")},
        {u"GroupNazevLookUp", QT_TRANSLATE_NOOP("admin::users::TfrmFiltrHlas", "Skupina název")},
    };
    ui::grid::GridColumns columns;
    for (const auto &[field, title] : fixed)
        columns.append(QString::fromUtf16(field)).title =
            QCoreApplication::translate(context, title);
    for (const Tab &tab : tabs()) {
        if (tab.exportTitle)
            columns.append(tab.field).title = QCoreApplication::translate(context, tab.exportTitle);
    }
    ui::grid::GridExcelExport({}).exportDataset(path, users, columns);
}

} // namespace admin::users
