/*
 * Composes a report mail's body and both subjects from the report's fields, and maps an event to
 * the word that ends a subject.
 */
#include "handheld/remote/ReportMailText.h"

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

// The mail's own line break: line feed, then carriage return.
const QString lineBreak = u"\n\r"_s;
const QString dateTime = u"d.M.yyyy H:mm:ss"_s;

} // namespace

ReportMailText ReportMailText::of(const ReportMailFields &f, const QString &suffix,
                                  bool costCentreSubject)
{
    // The space is joined to the suffix here, so a subject without one ends with no trailing
    // blank.
    const QString after = suffix.isEmpty() ? QString() : u' ' + suffix;
    ReportMailText text;
    text.body = u"QVX č.hlášení [PorHlas] ("_s + f.zkratkaHlas + u") "_s + lineBreak
        + u"Stroj č. : "_s + f.evidCislo + u" - "_s + f.nazev + lineBreak + u"TypHlášení : "_s
        + f.typHlas + lineBreak + u"Umístění : "_s + f.umisteni + lineBreak + u"Nahlásil : "_s
        + f.kdo + u" ("_s + f.kdy.toString(dateTime) + u") "_s + lineBreak + lineBreak + f.popis;
    text.subjectLong = f.evidCislo + u" ("_s + f.zkratkaHlas + u") "_s + f.typHlas + after;
    text.subjectShort = costCentreSubject
        ? QString(u"QVX č.hlášení [PorHlas] - "_s + f.evidCislo + u" - "_s + f.naklStredisko
                  + u" ("_s + f.zkratkaHlas + u")"_s)
        : QString(u"QVX č.hlášení [PorHlas] ("_s + f.zkratkaHlas + u")"_s + after);
    return text;
}

QString ReportMailText::suffixOf(const QString &event)
{
    if (event == u"PrevzetiHlas")
        return u"PŘEVZATO"_s;
    if (event == u"ZmenaTypResHlas")
        return u"ZMĚNA TYPU ŘEŠENÍ"_s;
    // "NoveHlas" ends here too, as does an event not named above: no suffix.
    return {};
}

} // namespace handheld::remote
