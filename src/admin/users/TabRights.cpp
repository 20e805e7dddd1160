/*
 * Keeps one user's tab rights in memory and mirrors them to his UisParam row. The constructor
 * loads everything, so later questions are answered without the database, while each change is
 * written there first and taken into memory afterwards. Card tabs are looked up by field name
 * through cardTabs(), whose order also fixes the order of the loaded flags. Maintenance tabs are
 * looked up by a position counted from 1 in the TabsUdr string, and registerTab() and entryTab()
 * turn its characters into a state for their screen.
 */
#include "admin/users/TabRights.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// Positions in TabsUdr, counted from 1; they must match the places of these two captions in
// maintenanceTabs().
constexpr int professionsTab = 2;
constexpr int workersTab = 3;

QStringList cardFields()
{
    QStringList fields;
    for (const TabRights::CardTab &tab : TabRights::cardTabs())
        fields.append(tab.field);
    return fields;
}

// The position found here is valid for both cardTabs() and m_flags. Letter case is ignored, and -1
// stands for an unknown field.
qsizetype cardIndex(const QString &field)
{
    const QStringList fields = cardFields();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

// The fields are column names of UisParam and go into the SQL as they are, so each entry needs its
// column. QT_TRANSLATE_NOOP only marks the captions for translation: the stored text stays Czech,
// and whoever shows it translates it in the context named here.
const std::vector<TabRights::CardTab> &TabRights::cardTabs()
{
    static const std::vector<CardTab> tabs{
        {u"tsDetail"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Detail"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Detail")},
        {u"tsSeznam"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Seznam"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Seznam")},
        {u"tsDoplnky"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Doplňky"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Doplňky")},
        {u"tsExt"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Ext"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Ext")},
        {u"tsNestup"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Nest.údržby"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Nestupň. údržby")},
        {u"tsOpravy"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Opravy"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Opravy")},
        {u"tsDiag"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Diag"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Diag")},
        {u"tsHlaseni"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Hlášení"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Hlášení")},
        {u"tsPlan"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Plán údržeb"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Plán údržeb")},
        {u"tsUdrzby"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Provedené údržby"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Provedené údržby")},
        {u"tsMTBF"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "MTBF"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "MTBF")},
        {u"tsDily"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Díly"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Díly")},
        {u"tsPartneri"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Partneři"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Partneři")},
        {u"tsDokumenty"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Dokumenty"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Dokumenty")},
        {u"tsFoto"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Foto"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Foto")},
        {u"tsBOZP"_s, QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "BOZP"),
         QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "BOZP")},
    };
    return tabs;
}

// Entry 0 belongs to position 1 of TabsUdr. The number of entries has to agree with
// maintenanceTabCount, which sets the padded length of the code.
const std::vector<const char *> &TabRights::maintenanceTabs()
{
    static const std::vector<const char *> tabs{
        QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Hlavní"),
        QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Profese/Prac"),
        QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Pracovníci"),
        QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Materiál"),
        QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Dokumenty"),
        QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Externí faktury"),
        QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Úkony"),
        QT_TRANSLATE_NOOP("admin::users::TfrmZalozkyRights", "Partner"),
    };
    return tabs;
}

TabRights::TabRights(core::db::Connection &connection, core::Prompt &prompt, int kodUis)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_kodUis(kodUis)
{
    // The row is created before it is read, so the SELECT below finds one and the later UPDATEs
    // have a row to change.
    if (connection.scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {kodUis}).toInt()
        == 0)
        connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (?)"_s, {kodUis});
    const QStringList fields = cardFields();
    QSqlQuery row = connection.exec(u"SELECT TabsUdr, "_s + fields.join(u", "_s)
                                        + u" FROM UisParam WHERE KodUIS = ?"_s,
                                    {kodUis});
    row.next();
    m_tabsUdr = row.value(0).toString();
    // Column 0 is TabsUdr, so flag i sits in column i + 1. NULL counts as usable: a tab is closed
    // only by an explicit false.
    for (qsizetype i = 0; i < fields.size(); ++i)
        m_flags.push_back(row.isNull(int(i) + 1) || row.value(int(i) + 1).toBool());
    // A NULL code reads as an empty string and becomes eight blanks, meaning that all tabs are
    // usable. A stored "12" becomes "12" and six blanks. Longer codes are kept whole.
    if (m_tabsUdr.size() < maintenanceTabCount)
        storeTabsUdr(m_tabsUdr.leftJustified(maintenanceTabCount, u' '));

    QSqlQuery user =
        connection.exec(u"SELECT CELEJMENO, JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {kodUis});
    // Without a matching user row the name stays empty.
    if (user.next())
        m_userName = user.value(0).toString().isEmpty() ? user.value(1).toString()
                                                        : user.value(0).toString();
}

// An unknown field answers false, the same as a locked tab.
bool TabRights::cardFlag(const QString &field) const
{
    const qsizetype index = cardIndex(field);
    return index >= 0 && m_flags[size_t(index)];
}

void TabRights::setCardFlag(const QString &field, bool usable)
{
    const qsizetype index = cardIndex(field);
    if (index < 0)
        return;
    // A column name cannot be bound as a parameter, so it is taken from cardTabs() and not from
    // the caller's text. The flag in memory changes only after the UPDATE has gone through.
    m_connection.exec(u"UPDATE UisParam SET "_s + cardTabs()[size_t(index)].field
                          + u" = ? WHERE KodUIS = ?"_s,
                      {usable, m_kodUis});
    m_flags[size_t(index)] = usable;
}

// Turns the position counted from 1 into a string index. Outside the code it gives a null
// character, which the callers treat like any other character that is neither 1 nor 2.
QChar TabRights::code(int position) const
{
    return position >= 1 && position <= m_tabsUdr.size() ? m_tabsUdr.at(position - 1) : QChar();
}

// A hidden tab counts as unticked, just like a locked one.
bool TabRights::maintenanceTicked(int position) const
{
    const QChar c = code(position);
    return c != u'1' && c != u'2';
}

// Unticking a hidden tab turns it from hidden into locked: with "12" at the start of the code,
// unticking position 2 gives "11". Ticking clears either state to a blank. Positions outside the
// code are ignored.
void TabRights::setMaintenanceTicked(int position, bool ticked)
{
    if (position < 1 || position > m_tabsUdr.size())
        return;
    QString value = m_tabsUdr;
    if (ticked)
        value[position - 1] = u' ';
    else if (code(position) != u'1')
        value[position - 1] = u'1';
    // Skips the database write when the tab already had the wanted code.
    if (value != m_tabsUdr)
        storeTabsUdr(value);
}

// Position 1 cannot be hidden, in line with registerTab(), which does not accept a hidden first
// tab. An already hidden tab also answers false, so true means that the code was written.
bool TabRights::hideMaintenanceTab(int position, bool czech)
{
    if (position < 2 || position > m_tabsUdr.size() || code(position) == u'2')
        return false;
    if (position == professionsTab || position == workersTab) {
        const int other = position == professionsTab ? workersTab : professionsTab;
        // Only a hidden partner blocks the change; a locked one does not. With code 2 at position
        // 3, hiding position 2 is refused whatever the language, and czech decides just whether
        // the message appears.
        if (code(other) == u'2') {
            if (czech)
                m_prompt.message(tr("Jedna ze záložek \"Profese/Prac\" a \"Pracovníci\" musí být "
                                    "vždy přístupná!"),
                                 core::Prompt::Icon::Information);
            return false;
        }
    }
    QString value = m_tabsUdr;
    value[position - 1] = u'2';
    storeTabsUdr(value);
    return true;
}

// A "2" at position 1 is read as usable, so the first tab stays visible even if the stored code
// says otherwise.
TabRights::TabState TabRights::registerTab(int position) const
{
    const QChar c = code(position);
    if (c == u'1')
        return TabState::Locked;
    if (c == u'2' && position > 1)
        return TabState::Hidden;
    return TabState::Usable;
}

// Starts from the register's answer and relaxes just the locked state of the two worker tabs; a
// hidden one stays hidden here too. Example: "1" at position 3 is Locked in the register and
// Usable in the entry form, while at position 4 it is Locked in both.
TabRights::TabState TabRights::entryTab(int position) const
{
    const TabState state = registerTab(position);
    if (state == TabState::Locked && (position == professionsTab || position == workersTab))
        return TabState::Usable;
    return state;
}

// Writes the whole code in one go. The member is replaced after the UPDATE, so if that throws,
// memory still holds the previous code.
void TabRights::storeTabsUdr(QString value)
{
    m_connection.exec(u"UPDATE UisParam SET TabsUdr = ? WHERE KodUIS = ?"_s, {value, m_kodUis});
    m_tabsUdr = std::move(value);
}

} // namespace admin::users
