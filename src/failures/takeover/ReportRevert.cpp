/*
 * Takes the current report one state back by changing its Prevzato, Vyrizeno and Odsunuto flags
 * and posting it with a journal block that says so. applies() and allowed() answer whether the
 * step fits the state and the user; revert() checks neither, so the caller asks first. Going back
 * to postponed needs the person and time of the postponement, which stampOf() reads from a stamp
 * line in the journal text Popis.
 */
#include "failures/takeover/ReportRevert.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "failures/entry/SavedReportChange.h"
#include "failures/takeover/DeadlineChange.h"
#include "failures/takeover/JournalBlock.h"

using namespace Qt::StringLiterals;

namespace failures::takeover {

ReportRevert::ReportRevert(core::AppContext &context)
    : m_context(context)
{
}

bool ReportRevert::applies(Step step) const
{
    const core::data::TableDataset &r = currentReport(m_context);
    if (!r.isActive() || r.isEmpty())
        return false;
    switch (step) {
    case Step::TakenOverToResolved: return r[u"Prevzato"_s].asBool() && r[u"Vyrizeno"_s].asBool();
    // A report that is also taken over has to go back to resolved first, so these two steps run in
    // order.
    case Step::ResolvedToPostponed: return r[u"Vyrizeno"_s].asBool() && !r[u"Prevzato"_s].asBool();
    case Step::PostponedToNew: return r[u"Odsunuto"_s].asBool();
    }
    return false;
}

bool ReportRevert::allowed() const
{
    const int user = m_context.modules->get<core::modules::TDM>().loggedUserCode();
    return m_context.connection.scalar(u"SELECT VratitHlas FROM Uis WHERE KODUIS = ?"_s, {user})
        .toBool();
}

std::optional<std::pair<QString, QDateTime>> ReportRevert::stampOf(const QString &line,
                                                                   const QDate &today)
{
    // "------------------- <date time>, <login>(<full name>)  [...] ---"
    QString text = line;
    while (text.startsWith(u'-') || text.startsWith(u' '))
        text.remove(0, 1);
    // Cutting at the bracket leaves date and login: "5.3.2024 10:15, login1(Full Name)
    // [Odsunuto]" becomes "5.3.2024 10:15, login1", which is split at the comma below.
    text = text.section(u'(', 0, 0);
    const int comma = text.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const QString login = text.mid(comma + 1).trimmed();
    const std::optional<QDateTime> moment = DeadlineChange::read(text.left(comma), today);
    if (login.isEmpty() || !moment)
        return std::nullopt;
    return std::pair{login, *moment};
}

bool ReportRevert::revert(Step step, const QString &reason)
{
    core::data::TableDataset &r = currentReport(m_context);
    // Turns false only in the step to postponed; the report is changed and posted even then.
    bool read = true;
    postWithJournalBlock(m_context, [&] {
        QString message;
        r[u"JeVraceno"_s].setValue(true);
        switch (step) {
        case Step::TakenOverToResolved:
            r[u"Prevzato"_s].setValue(false);
            message = tr("Nastaveno zpět Převzaté hlášení na  Vyřízené", "IDS_405");
            break;
        case Step::ResolvedToPostponed: {
            r[u"Vyrizeno"_s].setValue(false);
            r[u"Odsunuto"_s].setValue(true);
            const QStringList lines = r[u"Popis"_s].asString().split(u'\n');
            std::optional<std::pair<QString, QDateTime>> stamp;
            bool found = false;
            // Searched from the end, so the latest postponement counts. The search stops at that
            // line even when its stamp cannot be read, and an older postponement is not used
            // instead. trimmed() takes off the carriage return that splitting at the line feed
            // leaves behind.
            for (auto line = lines.crbegin(); line != lines.crend() && !found; ++line)
                if (line->contains(u"[Odsunuto]"_s)) {
                    found = true;
                    stamp = stampOf(line->trimmed(), m_context.clock.now().date());
                }
            // Without any postponement in the journal the report counts as postponed by the logged
            // user now.
            if (!found) {
                r[u"KdoVyr"_s].setValue(
                    m_context.modules->get<core::modules::TDM>().loggedUserName());
                r[u"KdyVyr"_s].setValue(m_context.clock.now());
            } else if (stamp) {
                r[u"KdoVyr"_s].setValue(stamp->first);
                r[u"KdyVyr"_s].setValue(stamp->second);
            } else {
                read = false; // who and when stay: the stamp is not ours to guess
            }
            r[u"ReDoba"_s].setValue(QVariant());
            message = tr("Nastaveno zpět Vyřízené hlášení na Odsunuté", "IDS_50");
            break;
        }
        case Step::PostponedToNew:
            // A new report has nobody and no time recorded, so both fields are emptied along with
            // the flag.
            r[u"Odsunuto"_s].setValue(false);
            r[u"KdoVyr"_s].setValue(QString());
            r[u"KdyVyr"_s].setValue(QVariant());
            message = tr("Nastaveno zpět Odsunuté hlášení na Nové", "IDS_54");
            break;
        }
        QStringList lines{message};
        if (!reason.isEmpty())
            lines << reason;
        return lines;
    });
    return read;
}

} // namespace failures::takeover
