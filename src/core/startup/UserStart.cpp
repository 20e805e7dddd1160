/*
 * Settles a user's settings at login, keyed by the user's number given to the constructor. Most
 * steps read the UisParam row through userParam, one query per field, and some write it back.
 * ensureSettingsRow has to run before firstMachineRights and dateFormat, because an UPDATE on a
 * missing row changes nothing and the values would not stay. dateFormat also hands the formats to
 * the whole program, and passwordAge answers whether the login may go on.
 */
#include "core/startup/UserStart.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/login/UserAccounts.h"
#include "core/schema/upgrade/ParamRow.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace core::startup {

namespace {
constexpr int pureRed = 255;
constexpr int passwordDays = 60;
} // namespace

UserStart::UserStart(AppContext &context, int kodUis, int typUis)
    : m_context(context)
    , m_kodUis(kodUis)
    , m_typUis(typUis)
{
}

QVariant UserStart::userParam(const QString &field) const
{
    // A column name cannot be a bound value, so the field is joined into the statement. Callers
    // pass fixed column names; text typed by a user must not come through here.
    return m_context.connection.scalar(u"SELECT "_s + field + u" FROM UisParam WHERE KodUIS = ?"_s,
                                       {m_kodUis});
}

void UserStart::ensureSettingsRow()
{
    db::Connection &connection = m_context.connection;
    if (!connection.scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {m_kodUis}).toInt())
        connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (?)"_s, {m_kodUis});
}

void UserStart::firstMachineRights(MachineRule rule)
{
    // The stored flag makes this a one-time step; an unset flag reads as false, so the rights are
    // still given.
    if (userParam(u"StrojeRights"_s).toBool())
        return;
    db::Connection &connection = m_context.connection;
    // The flag and the filters are stored in one transaction. A flag kept without its filters
    // would make the next login return above and leave the user with none.
    db::Transaction transaction(connection);
    connection.exec(u"UPDATE UisParam SET StrojeRights = ? WHERE KodUIS = ?"_s, {true, m_kodUis});
    const bool all = rule == MachineRule::AdministratorSeesAll && administrator();
    const QString machines = all ? u"EvidCislo is not null"_s : u"EvidCislo is null"_s;
    // The same condition serves the second and third filter, whose column has another name than
    // the one in the first.
    const QString rows = all ? u"EvidCisloStroje is not null"_s : u"EvidCisloStroje is null"_s;
    // Both statements below take these values in this order, with the user's number last, so a
    // change to one must be made to the other.
    const QVariantList filters{machines, rows, rows, m_kodUis};
    if (connection.scalar(u"SELECT COUNT(*) FROM UiStRightFiltry WHERE KODUIS = ?"_s, {m_kodUis})
            .toInt())
        connection.exec(
            u"UPDATE UiStRightFiltry SET Filtr = ?, FiltrUdr = ?, FiltrPlan = ? WHERE KODUIS = ?"_s,
            filters);
    else
        connection.exec(
            u"INSERT INTO UiStRightFiltry (Filtr, FiltrUdr, FiltrPlan, KODUIS) VALUES (?, ?, ?, ?)"_s,
            filters);
    transaction.commit();
    // Told after the commit, so the transaction is not held while the message is up.
    // Administrators are left out, even under the rule that gives them the empty filters.
    if (m_context.texts.language() == Texts::Czech && !administrator())
        m_context.prompt.message(
            u"Aktuálně nemáte právo na žádný stroj!\nPožádejte správce o přidělení práv."_s,
            Prompt::Icon::Information);
}

QString UserStart::dateFormat()
{
    const schema::ParamRow param(m_context.connection);
    data::ProgramFormats formats;
    // A null setting leaves the default that ProgramFormats starts with; the same goes for the
    // decimals.
    if (const QVariant currency = param.value(u"Currency"_s); !currency.isNull())
        formats.currency = currency.toString().trimmed();
    if (const QVariant decimals = param.value(u"CurrencyDecimals"_s); !decimals.isNull())
        formats.currencyDecimals = decimals.toInt();
    if (param.value(u"LocalDateFormat"_s).toBool()) {
        formats.shortDate = QLocale::system().dateFormat(QLocale::ShortFormat);
        // Compared first, so a login with an unchanged format writes nothing.
        if (userParam(u"ShortDateFormat"_s).toString() != formats.shortDate)
            m_context.connection.exec(u"UPDATE UisParam SET ShortDateFormat = ? WHERE KodUIS = ?"_s,
                                      {formats.shortDate, m_kodUis});
    }
    // Set on both paths: without the workstation's format the default short date goes to the
    // program and back to the caller.
    data::setProgramFormats(formats);
    return formats.shortDate;
}

UserStart::Look UserStart::look() const
{
    Look look;
    look.appColor = userParam(u"AppColor"_s).toInt();
    // An unset colour reads as 0, which is black, and so switches the labels to the window's
    // colour.
    look.smsButtonOn = userParam(u"ZasilatSMS"_s).toBool();
    // The labels are written in black: on black they take the window's colour.
    look.labelsInWindowColour = look.appColor == 0;
    // In a 0x00BBGGRR value red is the lowest byte, so 255 is full red with no green or blue.
    look.countdownInWindowColour = look.appColor == pureRed;
    return look;
}

bool UserStart::passwordAge(const std::function<bool()> &changePassword)
{
    db::Connection &connection = m_context.connection;
    Prompt &prompt = m_context.prompt;
    // A first password handed out with a new account is replaced at once,
    // whatever the ageing switch says.
    if (!login::UserAccounts(connection).firstPasswordPending(m_kodUis)) {
        if (!schema::ParamRow(connection).value(u"KontrHesla"_s).toBool())
            return true;
        const QDate changed =
            connection.scalar(u"SELECT DatZmenHesla FROM Uis WHERE KODUIS = ?"_s, {m_kodUis})
                .toDate();
        // With no stored date of change there is no age to measure, and the user is let in.
        if (!changed.isValid())
            return true;
        const QDate today = m_context.clock.today();
        // With 60 days allowed, a password changed on day 0 gives this notice on day 59 alone,
        // passes quietly on days 0 to 58, and has to be changed from day 60 on.
        if (changed.addDays(passwordDays - 1) == today) {
            prompt.message(tr("Jeden den do změny hesla pro přihlášení!", "IDS_362"),
                           Prompt::Icon::Information);
            return true;
        }
        if (today < changed.addDays(passwordDays))
            return true;
    }
    prompt.message(tr("Změňte heslo pro přihlášení!", "IDS_363"), Prompt::Icon::Information);
    // An empty callback counts as a refusal, so a caller that passes none turns the user away
    // whenever a change is due.
    if (!changePassword || !changePassword()) {
        prompt.message(tr("Heslo nebylo změněno.", "IDS_366") + u'\n'
                           + tr("Nelze vstoupit!", "IDS_368"),
                       Prompt::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace core::startup
