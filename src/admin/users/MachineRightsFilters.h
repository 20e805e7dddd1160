#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::filter {
class FieldCatalogue;
}
namespace core::log {
class VypisLog;
}

namespace admin::users {

// The users' rights to machines (`UiStRightFiltry` with `UisParam.StrojeRights`):
// a machine filter and its translations for the performed maintenance and the
// plan. A filter is given only after it was tested on every table that reads
// it; the filter, both translations and the switch of each user are then
// written together in one transaction. Failures go to the shared log as
// "STROJE Chyba filtru u uživatele (12) Jan Novák", the text and a rule.
class MachineRightsFilters
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmStrojeRights)

public:
    MachineRightsFilters(core::db::Connection &connection, core::Prompt &prompt,
                         core::log::VypisLog &log);
    ~MachineRightsFilters();

    static inline const QString allMachines = QStringLiteral("EvidCislo is not null");
    static inline const QString allMachinesTranslated =
        QStringLiteral("EvidCisloStroje is not null");
    static inline const QString noMachine = QStringLiteral("EvidCislo is null");
    static inline const QString noMachineTranslated = QStringLiteral("EvidCisloStroje is null");

    struct Verdict
    {
        bool accepted = true;    // machines, failure reports and maintenance take it
        bool planFailed = false; // the plan does not; its translation is left empty
    };
    // `TestFiltr`: tests a candidate filter of one user on every table that
    // reads it and its translations. Writes nothing but the log, which is
    // shown at the end with `showLog` when it holds lines.
    Verdict TestFiltr(int kodUis, const QString &userName, const QString &filtr, bool showLog);

    // "Test filtrů": every user's filter tested; valid translations replace
    // stored ones that differ, a plan translation that fails is emptied.
    void testAll();

    struct StoredFilter
    {
        int cis = 0;
        QString popis;
        QString filter;
        bool caseInsensitive = true;
        bool noPartialCompare = false;
    };
    // The administrator's own stored filters of the machine list.
    std::vector<StoredFilter> storedFilters(int administrator) const;

    // Each returns false when nothing was written (no user, refused, No).
    bool assignStored(const StoredFilter &filter, const QList<int> &users, int currentUser);
    bool assignAll(const QList<int> &users, bool caseInsensitive, bool noPartialCompare);
    bool assignNone(const QList<int> &users);
    // The template user's filter, options and translations, chosen by code.
    bool assignFromTemplate(int templateCode, const QList<int> &users);

    // "Refresh uživ.fitrů práv všech uživatelů".
    void refreshAll();
    // "Zpětné naplnění": rows without a stored-filter number get the number
    // of the machine filter of the same text (the last one met).
    void relink();
    // "Export": every user's filter with code, name, role and group.
    void exportTo(const QString &path);

    // "Taskor kontrola": cost-centre codes of restricted users' filters quoted.
    void quoteCostCentres();
    // "Ambrel procedura": cost-centre codes replaced by their new codes in the
    // rights filters and the stored filters. False for an empty table.
    bool convertCostCentres(const std::vector<std::pair<QString, QString>> &pairs);
    // Column A the old code, column B the new one, 10 characters each; rows
    // without both are skipped.
    static std::vector<std::pair<QString, QString>> readConversionTable(const QString &path);

    // Whether a setting's list of installation codes names this installation
    // (compared ignoring case).
    static bool namesInstallation(const QStringList &codes, const QString &adrKod);

private:
    struct Row;
    bool testOn(const QString &table, const QString &text, bool caseInsensitive) const;
    void logFailure(const QString &tag, int kodUis, const QString &userName, const QString &text);
    Verdict testText(int kodUis, const QString &userName, const QString &filtr);
    void writeRow(int kodUis, const Row &row, bool setCis);
    void setMachineRights(int kodUis);
    bool ensureUsers(const QList<int> &users);
    void showLog();
    QString userName(int kodUis) const;
    const core::filter::FieldCatalogue &catalogue(const QString &table) const;

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::log::VypisLog &m_log;
    mutable QHash<QString, std::shared_ptr<core::filter::FieldCatalogue>> m_catalogues;
};

} // namespace admin::users
