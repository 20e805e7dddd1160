#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace admin::users {

// The saved-filter manager over `UISFiltr`, where one row is one user's copy
// of a filter and copies of one filter share its number. The list shows each
// number once per run of like texts (in number and user order), so copies
// whose text drifted apart show as rows of the same number. Every action that
// writes several rows writes all of them or none.
class SavedFilterManager
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmManazFiltr)

public:
    // One row of the list: the fields a copy carries.
    struct Entry
    {
        int cis = 0;
        QString file;
        QString popis;
        QString filter;
        QVariant podminka;
        bool caseInsensitive = true;
        bool noPartialCompare = false;
        bool jePokroc = false;
        bool jeVstupni = false;
        bool jeCombi = false;
        bool jeCombiPlan = false;
        bool jeCombiStroje = false;
        bool jeCombiDrUdr = false;
        QVariant cisPlan;
        QVariant cisStroje;
        QVariant cisDrUdr;
        QVariant combiPodminka;
        bool zamek = false;
        bool sqlWhere = false;
    };

    SavedFilterManager(core::db::Connection &connection, core::Prompt &prompt);

    // Rows of no user and no list, left by older versions; removed on opening.
    void removeOrphans();
    std::vector<Entry> list() const;
    // The users holding a copy of the number.
    QList<int> holders(int cis) const;

    // "Přidat uživatele": a copy for each marked user who has none of the number.
    void addUsers(const std::vector<Entry> &filters, const QList<int> &users);
    // "Odebrat uživatele", after the question naming the user.
    bool removeUser(const std::vector<Entry> &filters, int user, const QString &fullName);
    // "Odebrat vybrané uživatele z vybraných filtrů", without a question.
    void removeUsers(const std::vector<Entry> &filters, const QList<int> &users);
    // Every copy of the number takes the entry's definition; its name, list,
    // kind, entry flag, lock and order stay.
    void copyToSameNumber(const Entry &entry);
    // "Odstranit vybrané": only copies whose text equals the entry's.
    bool deleteFilters(const std::vector<Entry> &filters);
    // "Uložit": copies of the number still holding the starting text take the new one.
    void saveEditedText(int cis, const QString &startingText, const QString &newText);
    // The lock of every copy of the number set to the opposite of the row's.
    bool toggleLock(const Entry &entry);
    // "Remove All Whitespaces" over every stored filter.
    void removeWhitespace();
    // Every filter of the template user, chosen by code, to the marked users
    // that lack its number.
    bool assignFromTemplate(int templateCode, const QString &templateName, const QList<int> &users);

private:
    QString user() const;
    QString file() const;
    bool holds(int cis, int user) const;

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace admin::users
