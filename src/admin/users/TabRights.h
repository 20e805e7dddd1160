#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace admin::users {

// One user's rights to the tabs of the machine card (sixteen yes/no flags of
// UisParam) and of the performed-maintenance screens (the eight-character code
// TabsUdr: "2" hidden, "1" locked, anything else usable). Every change is
// written at once.
class TabRights
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmZalozkyRights)

public:
    enum class TabState { Usable, Locked, Hidden };

    struct CardTab
    {
        QString field;
        const char *checkBox; // Czech caption of the check box
        const char *tab;      // Czech caption of the previewed tab
    };

    static const std::vector<CardTab> &cardTabs();
    // The eight maintenance tabs in the order of TabsUdr (Czech captions).
    static const std::vector<const char *> &maintenanceTabs();
    static constexpr int maintenanceTabCount = 8;

    // Reads the user's row, creating it when missing; a code shorter than
    // eight characters is padded with blanks and stored.
    TabRights(core::db::Connection &connection, core::Prompt &prompt, int kodUis);

    int kodUis() const { return m_kodUis; }
    // The user's full name, or his login name when that is empty.
    const QString &userName() const { return m_userName; }

    bool cardFlag(const QString &field) const;
    void setCardFlag(const QString &field, bool usable);

    const QString &tabsUdr() const { return m_tabsUdr; }
    // Positions count from 1. Ticking makes the tab usable, unticking locks it.
    bool maintenanceTicked(int position) const;
    void setMaintenanceTicked(int position, bool ticked);
    // Hides the tab (positions 2 to 8). "Profese/Prac" and "Pracovníci" are
    // never both hidden: that is refused, with a message in Czech only.
    // False when nothing changed.
    bool hideMaintenanceTab(int position, bool czech);

    // The tab as the maintenance register shows it (positions 1 to 8).
    TabState registerTab(int position) const;
    // The tab as the maintenance entry form shows it (positions 2 to 8): a
    // locked "Profese/Prac" or "Pracovníci" stays usable there.
    TabState entryTab(int position) const;

private:
    QChar code(int position) const;
    void storeTabsUdr(QString value);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    int m_kodUis;
    QString m_userName;
    std::vector<bool> m_flags;
    QString m_tabsUdr;
};

} // namespace admin::users
