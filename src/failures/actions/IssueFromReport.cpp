/*
 * Starts an order or a job from a failure report by running a chain of checks and then opening a
 * registered screen. IssueFromReport holds the whole procedure; OrderFromReport and JobFromReport
 * only supply a Kind with the tables, columns, messages and screen command to use. start writes
 * nothing itself: it hands the report number to the screen.
 */
#include "failures/actions/IssueFromReport.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::actions {

IssueFromReport::IssueFromReport(core::AppContext &context, core::ScreenRegistry &screens,
                                 Kind kind)
    : m_context(context)
    , m_screens(screens)
    , m_kind(std::move(kind))
{
}

bool IssueFromReport::available() const
{
    return m_screens.contains(m_kind.command);
}

// The checks run from the general to the particular: role right, user settings, right to the
// series, existing link. Each needs the ones before it to have passed, and the first to fail shows
// its own message and returns false.
bool IssueFromReport::start(int porHlas)
{
    core::Prompt &prompt = m_context.prompt;
    core::db::Connection &db = m_context.connection;
    const auto &dm = m_context.modules->get<core::modules::TDM>();
    if (!core::login::RoleRights::load(db, dm.loggedUserRole()).right(m_kind.right)) {
        prompt.warning(m_kind.rightMessage + u'\n'
                       + tr("Požádejte správce programu o přidělení práva.", "IDS_12"));
        return false;
    }
    // Names below are this class's own constants; the values are bound.
    QSqlQuery settings = db.exec(u"SELECT "_s + m_kind.seriesField + u", "_s + m_kind.typeField
                                     + u" FROM UisParam WHERE KodUIS = ?"_s,
                                 {dm.loggedUserCode()});
    // A user without a settings row is treated like one with blank settings: series 0 and an empty
    // type, so the same message appears.
    const bool read = settings.next();
    const int series = read ? settings.value(0).toInt() : 0;
    const QString type = read ? settings.value(1).toString().trimmed() : QString();
    if (series <= 0 || type.isEmpty()) {
        prompt.warning(m_kind.settingsMessage);
        return false;
    }
    // The role right alone is not enough; the user also needs a row for this very series with
    // JeVyst set.
    if (!db.exec(u"SELECT 1 FROM "_s + m_kind.rightsTable + u" WHERE "_s + m_kind.seriesColumn
                     + u" = ? AND Uzivatel = ? AND JeVyst = ?"_s,
                 {series, dm.loggedUserCode(), true})
             .next()) {
        prompt.warning(m_kind.seriesMessage);
        return false;
    }
    QSqlQuery linked = db.exec(u"SELECT "_s + m_kind.numberColumn + u" FROM "_s + m_kind.header
                                   + u" WHERE PorHlas = ?"_s,
                               {porHlas});
    // A report can be linked only once from here; the message ends with the number of the existing
    // document.
    if (linked.next()) {
        prompt.warning(m_kind.linkedMessage + linked.value(0).toString() + u'\n'
                       + tr("Nelze pokračovat!", "IDS_57"));
        return false;
    }
    // linked stays in scope until the return, so its result is released here and not held while
    // the screen opens.
    linked.finish();
    // Tested last and without a message, so a user who fails a check still learns why.
    if (!available())
        return false;
    return m_screens.open(m_kind.command, QString::number(porHlas));
}

// The values fill Kind by position, and many share a type, so swapped entries would compile and
// fail only at run time. The texts use IssueFromReport::tr to stay in the base class's translation
// context.
OrderFromReport::OrderFromReport(core::AppContext &context, core::ScreenRegistry &screens)
    : IssueFromReport(
        context, screens,
        {u"mniObj"_s, IssueFromReport::tr("Nemáte přiděleno právo : Objednávky", "IDS_36"),
         u"IDradyObjzHlas"_s, u"TypResHlasObj"_s,
         IssueFromReport::tr("V Uživ.parametrech, záložka Objednávky vyplňte potřebné údaje!",
                             "IDS_55"),
         u"UisRadyObj"_s, u"IDradyObj"_s,
         IssueFromReport::tr("Nemáte právo na vystavování Objednávek v dané Řadě objednávek!",
                             "IDS_58"),
         u"ObjH"_s, u"PCisObj"_s,
         IssueFromReport::tr("Toto Hlášení už je napojeno na Objednávku č. ", "IDS_56"),
         u"TfrmObjednavkyZHlaseni"_s})
{
}

// Same order of values as for orders, with the job tables, messages and screen.
JobFromReport::JobFromReport(core::AppContext &context, core::ScreenRegistry &screens)
    : IssueFromReport(
        context, screens,
        {u"mniZakazky"_s, IssueFromReport::tr("Nemáte přiděleno právo : Zakázky", "IDS_434"),
         u"IDradyZAKzHlas"_s, u"TypResHlasZak"_s,
         IssueFromReport::tr("V Uživ.parametrech, záložka Zakázky vyplňte potřebné údaje!",
                             "IDS_435"),
         u"UisRadyZak"_s, u"IDradyZak"_s,
         IssueFromReport::tr("Nemáte právo na vystavování Zakázek v dané Řadě zakázek!", "IDS_439"),
         u"ZakH"_s, u"PCisZak"_s,
         IssueFromReport::tr("Toto Hlášení už je napojeno na Zakázku č. ", "IDS_437"),
         u"TfrmZakazkyZHlaseni"_s})
{
}

} // namespace failures::actions
