/*
 * Sets and clears the closing mark in Param with conditional updates, so that the database decides
 * which workstation gets it. take() tries the update, reads the holder when it fails, and may
 * clear a mark left behind before trying again. The stored user code and time identify the mark,
 * and release() clears only a row that still carries both. m_held makes release() do nothing when
 * no mark was taken or when it is called twice. Inside a caller's transaction both updates run
 * without these conditions and become visible with its commit.
 */
#include "stock/closing/ClosingMark.h"

#include "stock/closing/ClosingMarkOwner.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"

#include <QLoggingCategory>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

Q_LOGGING_CATEGORY(lcClosingMark, "velmaris.stock.closingmark")

const QString lineBreak = u"\n\r"_s;

// Whole seconds, so that the time reads back equal on both backends.
QDateTime wholeSeconds(QDateTime time)
{
    const QTime t = time.time();
    time.setTime(QTime(t.hour(), t.minute(), t.second()));
    return time;
}

QString whyFailed(const std::exception &error)
{
    if (const auto *db = dynamic_cast<const core::db::DbError *>(&error))
        return db->userText();
    return QString::fromUtf8(error.what());
}

} // namespace

ClosingMark::ClosingMark(core::db::Connection &connection, core::Prompt &prompt,
                         const core::Clock &clock, int kodUis, Services services)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_kodUis(kodUis)
    , m_services(std::move(services))
{
}

ClosingMark::~ClosingMark()
{
    release();
}

QString ClosingMark::refusal(const ClosingMarkOwner &owner)
{
    QString text = tr("Probíhá uzávěrka. Nelze!");
    if (owner.kodUis != 0)
        text += lineBreak
            + tr("Uzávěrku spustil uživatel %1 v %2.")
                  .arg(owner.name, core::data::formatDateTime(owner.since));
    return text;
}

bool ClosingMark::take()
{
    // With heldByCaller m_held stays false, so this object's release() leaves the caller's mark
    // alone.
    if (m_services.heldByCaller || m_held)
        return true;
    // release() later looks for exactly this time, so it must be the value written to the row.
    m_since = wholeSeconds(m_clock.now());
    if (m_connection.inTransaction()) {
        m_connection.exec(u"UPDATE Param SET JeUzaverka = ?, KdoUzaverka = ?, DatCasUzaverka = ?"_s,
                          {true, m_kodUis, m_since});
        m_held = true;
        m_inCallersTransaction = true;
        return true;
    }
    // A second attempt follows a mark cleared as left behind, or one that
    // went between the statement and the read of its owner.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Test and set are one statement: 1 affected row means the mark is ours, 0 that somebody
        // holds it. NULL needs its own test, since comparing it with false is never true.
        const QSqlQuery taken = m_connection.exec(
            u"UPDATE Param SET JeUzaverka = ?, KdoUzaverka = ?, DatCasUzaverka = ? "
            "WHERE JeUzaverka = ? OR JeUzaverka IS NULL"_s,
            {true, m_kodUis, m_since, false});
        if (taken.numRowsAffected() == 1) {
            m_held = true;
            return true;
        }
        const std::optional<ClosingMarkOwner> owner = ClosingMarkOwner::read(m_connection);
        if (!owner)
            continue;
        // Without the service the answer is none, and only the login journal can show that the
        // program has ended.
        const std::optional<bool> connected =
            m_services.ownerConnected ? m_services.ownerConnected(owner->kodUis) : std::nullopt;
        // Checked on the first attempt only, so the user gets the question at most once per
        // take().
        if (attempt == 0 && owner->programEnded(m_connection, connected)) {
            if (!clearLeftBehind(*owner))
                return false;
            continue;
        }
        m_prompt.warning(refusal(*owner));
        return false;
    }
    // Reached when the attempts run out with no holder to name, for instance because the mark was
    // gone at each read.
    m_prompt.warning(tr("Probíhá uzávěrka. Nelze!"));
    return false;
}

// True means go on, not that a row was cleared: if the mark changed hands during the question, the
// update matches nothing and take()'s next attempt meets the new holder.
bool ClosingMark::clearLeftBehind(const ClosingMarkOwner &owner)
{
    const QString since = core::data::formatDateTime(owner.since);
    if (m_prompt.ask(tr("Uzávěrku spustil uživatel %1 v %2 a jeho program mezitím skončil; "
                        "značka probíhající uzávěrky po něm zůstala.")
                             .arg(owner.name, since)
                         + lineBreak + tr("Zrušit ji a pokračovat?"),
                     core::Prompt::Buttons::YesNo, core::Prompt::Icon::Warning)
        != core::Prompt::Answer::Yes)
        return false;
    // Only the mark that was asked about: one taken meanwhile stays.
    m_connection.exec(u"UPDATE Param SET JeUzaverka = ?, KdoUzaverka = NULL, DatCasUzaverka = NULL "
                      "WHERE JeUzaverka = ? AND KdoUzaverka = ? AND DatCasUzaverka = ?"_s,
                      {false, true, owner.kodUis, owner.since});
    qCInfo(lcClosingMark) << "closing mark of user" << owner.kodUis << "since" << owner.since
                          << "cleared as left behind by user" << m_kodUis;
    if (m_services.journal)
        m_services.journal(tr(" Zrušena značka uzávěrky, kterou zanechal uživatel "),
                           owner.name + u' ' + since);
    return true;
}

// When the catch runs, the work's own scopes are already unwound, so release() runs after their
// rollback. Exceptions not derived from std::exception pass through and leave the clearing to the
// destructor. A failed release() is not part of the answer; it tells the user itself.
std::optional<QString> ClosingMark::runThenRelease(const std::function<void()> &work)
{
    std::optional<QString> failure;
    try {
        work();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    release();
    return failure;
}

bool ClosingMark::release()
{
    if (!m_held)
        return true;
    // Reset before the statement, so that after a failure the destructor does not try again and
    // show the error twice.
    m_held = false;
    try {
        if (m_inCallersTransaction) {
            m_connection.exec(
                u"UPDATE Param SET JeUzaverka = ?, KdoUzaverka = NULL, DatCasUzaverka = NULL"_s,
                {false});
            return true;
        }
        // A mark another workstation cleared as left behind and took again
        // is its own.
        const QSqlQuery cleared = m_connection.exec(
            u"UPDATE Param SET JeUzaverka = ?, KdoUzaverka = NULL, DatCasUzaverka = NULL "
            "WHERE JeUzaverka = ? AND KdoUzaverka = ? AND DatCasUzaverka = ?"_s,
            {false, true, m_kodUis, m_since});
        // No match is only logged: the mark is gone or belongs to another closing, so nothing is
        // left to clear.
        if (cleared.numRowsAffected() != 1)
            qCWarning(lcClosingMark) << "the closing mark of user" << m_kodUis << "since" << m_since
                                     << "was no longer held";
        return true;
    } catch (const std::exception &error) {
        const QString why = whyFailed(error);
        qCWarning(lcClosingMark) << "the closing mark could not be cleared:" << why;
        try {
            m_prompt.error(tr("Značku probíhající uzávěrky se nepodařilo zrušit; ostatní "
                              "stanice nemohou fixovat skladové doklady. Zruší ji další "
                              "uzávěrka, až se znovu přihlásíte.")
                           + lineBreak + why);
        } catch (...) {
            // Telling the user must not end the program from a destructor.
        }
        return false;
    }
}

} // namespace stock::closing
