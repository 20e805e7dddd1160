/*
 * Walks a new report through its checks and stops at the first failure, which leaves the field to
 * focus and returns false. The built-in checks go through refuse(), which also marks the field;
 * the configured rules and the Ludrow fields go through warn(), which leaves the marks alone. The
 * report itself is only read.
 */
#include "failures/entry/ReportRequiredCheck.h"

#include "admin/users/RequiredFields.h"
#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "failures/entry/ReportTypeFlags.h"
#include "shell/TextServices.h"

using namespace Qt::StringLiterals;

namespace failures::entry {

using Mark = ReportEntryMarks::Mark;

ReportRequiredCheck::ReportRequiredCheck(const core::db::Connection &connection,
                                         core::Prompt &prompt, ReportEntryMarks &marks)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_marks(marks)
{
}

bool ReportRequiredCheck::describes(const QString &popis)
{
    // Blanks and line breaks alone are no description: " \r\n " trims to nothing.
    return !shell::RemoveWS(popis.trimmed()).isEmpty();
}

// A field checked through here needs an entry in captions; without one it would be marked and
// focused but no warning shown.
bool ReportRequiredCheck::refuse(const QString &field)
{
    // The entry's own captions of the fields it checks first: marked light
    // red, and named, so the user knows what the save is waiting for.
    static const std::pair<QString, const char *> captions[] = {
        {u"EvidCislo"_s, QT_TRANSLATE_NOOP("failures::ReportEntry", "Evid.č.")},
        {u"Popis"_s, QT_TRANSLATE_NOOP("failures::ReportEntry", "Popis")},
        {u"TypHlas"_s, QT_TRANSLATE_NOOP("failures::ReportEntry", "Typ hlášení")},
        {u"RozbTyp2"_s, QT_TRANSLATE_NOOP("failures::ReportEntry", "Rozb.typ2")},
    };
    m_marks.set(field, Mark::Missing);
    m_focus = field;
    for (const auto &[name, caption] : captions)
        if (name == field)
            m_prompt.warning(tr("Zadejte ", "IDS_244") + u'\''
                             + QCoreApplication::translate("failures::ReportEntry", caption)
                             + u"' !"_s);
    // The constant false lets check() warn and leave in one return statement.
    return false;
}

bool ReportRequiredCheck::warn(const QString &field, const QString &message)
{
    m_focus = field;
    m_prompt.warning(message);
    return false;
}

bool ReportRequiredCheck::check(const core::data::Dataset &report, bool failureWithoutText)
{
    // Drops the field of an earlier failed check, so focusField() is empty after a pass.
    m_focus.clear();
    if (report[u"EvidCislo"_s].asString().isEmpty())
        return refuse(u"EvidCislo"_s);
    if (describes(report[u"Popis"_s].asString())) {
        // Takes back the light red an earlier refusal may have left.
        m_marks.set(u"Popis"_s, Mark::Required);
    } else {
        // Compared without regard to case: with failureWithoutText, "Porucha" on a machine of Typ1
        // "IT" still needs a text, on another Typ1 it does not.
        const bool freeOfText = failureWithoutText
            && report[u"TypHlas"_s].asString().toUpper() == u"PORUCHA"_s
            && report[u"Typ1"_s].asString().toUpper() != u"IT"_s;
        if (!freeOfText)
            return refuse(u"Popis"_s);
    }
    // Must be filled before going on, as both the type's flags and the per-type rules are looked
    // up by it.
    const QString type = report[u"TypHlas"_s].asString();
    if (type.isEmpty())
        return refuse(u"TypHlas"_s);
    if (ReportTypeFlags::read(m_connection, type).needsAnalysis2
        && report[u"RozbTyp2"_s].asString().isEmpty())
        return refuse(u"RozbTyp2"_s);

    const admin::users::RequiredFields rules(m_connection);
    // Both rule sets are evaluated before the loop starts; a general rule's miss is told before
    // one of the type.
    for (const auto &missing :
         {rules.missingInReport(report), rules.missingInReportType(type, report)}) {
        if (!missing)
            continue;
        QString text = tr("Zadejte ", "IDS_244") + u'\'' + missing->caption + u"' !"_s;
        if (missing->withoutTime)
            text += u"\r\n'"_s + missing->caption + u"'"_s + tr(" je bez zadaného času!");
        return warn(missing->field, text);
    }

    if (m_connection.scalar(u"SELECT Ludrow FROM Param"_s).toBool()) {
        const std::pair<QString, QString> ludrow[] = {
            {u"RozbTyp1"_s, tr("Není vyplněn Rozb.typ1!", "IDS_174")},
            {u"RozbTyp2"_s, tr("Není vyplněn Rozb.typ2!", "IDS_175")},
            {u"VyresitDo"_s, tr("Není vyplněn Vyřešit do!", "IDS_176")},
            {u"Popis"_s, tr("Není vyplněn Popis!", "IDS_177")},
        };
        // RozbTyp2 and Popis come up again because they can still be empty here: the type may not
        // need analysis 2, or the report may be free of text.
        for (const auto &[field, message] : ludrow)
            if (report[field].isNull() || report[field].asString().isEmpty())
                return warn(field, message);
    }
    return true;
}

} // namespace failures::entry
