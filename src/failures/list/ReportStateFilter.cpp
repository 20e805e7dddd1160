/*
 * Puts together filter texts from fixed conditions on the report columns; a login or a machine
 * enters them only through quotedText. Nothing is run here, callers get plain text.
 */
#include "failures/list/ReportStateFilter.h"

#include "core/filter/LiteralReader.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace failures {

QString ReportStateFilter::expression(State state, const QString &login)
{
    // Only WrittenByMe uses the login, so defaultFilter can pass an empty one.
    switch (state) {
    case State::Unresolved: return u"Vyrizeno = false OR Odsunuto = true"_s;
    case State::ResolvedNotTakenOver: return u"Vyrizeno = true and Prevzato = false"_s;
    case State::NotTakenOver: return u"Prevzato = false"_s;
    case State::WrittenByMe: return u"Kdo = "_s + core::filter::LiteralReader::quotedText(login);
    }
    return {};
}

QString ReportStateFilter::approvedOfMachine(const QString &machine)
{
    // Each OR group has its own brackets because AND binds tighter; without them an URGENT report
    // of another machine would match.
    return u"(EvidCislo="_s + core::filter::LiteralReader::quotedText(machine)
        + u") AND (TypHlas= 'Mechan.' OR TypHlas= 'Elektro') AND (RozbTyp2='SCHVÁL.' OR "
          "RozbTyp2='URGENT' OR RozbTyp2='BOZP') and (Vyrizeno=False)"_s;
}

QString ReportStateFilter::writtenByMeCaption(const QString &login)
{
    // The user's words and login, not the filter's syntax.
    return QCoreApplication::translate("failures::TfrmHlaseni", "Zapsal = ") + login;
}

} // namespace failures
