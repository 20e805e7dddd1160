/*
 * Builds the settings with which the register of stock documents opens: a caption, a filter text
 * over the heads, a mode and whether OK hands back a head. Each factory starts from a default
 * opening and sets just what differs, so what it leaves alone stays at Browse, an empty filter and
 * no returned head. Variable texts enter the filters through one quoting helper, and periods are
 * "YYYYMM" texts throughout.
 */
#include "stock/registers/DocumentRegisterOpening.h"

#include "stock/TemporaryNumber.h"

using namespace Qt::StringLiterals;

namespace stock::registers {

QString DocumentRegisterOpening::quoted(const QString &value)
{
    // A value a'b becomes 'a''b', so a quote inside it cannot end the literal early.
    return u"'"_s + QString(value).replace(u"'"_s, u"''"_s) + u"'"_s;
}

QString DocumentRegisterOpening::monthYear(const QString &period)
{
    // "202403" gives "03/2024"; the length is not checked here.
    return period.mid(4, 2) + u"/"_s + period.left(4);
}

DocumentRegisterOpening DocumentRegisterOpening::stockMenu(const QString &zn, const QString &store)
{
    DocumentRegisterOpening o;
    if (zn == u"P")
        o.caption = tr("Evidence Příjemek", "IDS_318");
    else if (zn == u"V")
        o.caption = tr("Evidence Výdejek", "IDS_324");
    else if (zn == u"M")
        o.caption = tr("Evidence Převodek", "IDS_330");
    else
        o.caption = tr("Evidence skladových dokladů", "IDS_331");
    if (!zn.isEmpty()) {
        o.filter = u"[Zn] = "_s + quoted(zn);
        if (!store.isEmpty())
            o.filter += u" AND [Sklad] = "_s + quoted(store);
    }
    return o;
}

DocumentRegisterOpening DocumentRegisterOpening::stornoChoice(const QString &zn,
                                                              const QString &store)
{
    DocumentRegisterOpening o;
    // A kind other than "P" gets the caption for issues.
    o.caption = zn == u"P" ? tr("Výběr Příjemky pro stornování", "IDS_301")
                           : tr("Výběr Výdejky pro stornování", "IDS_307");
    // Fixed documents only, never a counter-document, as the cancellation takes them.
    o.filter = u"[Zn] = "_s + quoted(zn)
        + u" AND ([StorDoklkDokl] IS NULL OR [StorDoklkDokl] < 1) AND [CDokl] <= "_s
        + QString::number(lastFinalNumber) + u" AND [Sklad] = "_s + quoted(store);
    o.mode = DocumentRegisterMode::Choice;
    o.okReturnsHead = true;
    return o;
}

DocumentRegisterOpening DocumentRegisterOpening::reportIssueChoice(const QString &caption)
{
    DocumentRegisterOpening o;
    o.caption = caption;
    o.filter = u"[Zn] = 'V' AND [PorHlas] <= 0"_s;
    o.mode = DocumentRegisterMode::Choice;
    o.okReturnsHead = true;
    return o;
}

DocumentRegisterOpening DocumentRegisterOpening::jump(const QString &caption)
{
    DocumentRegisterOpening o;
    // The filter stays empty, so the register lists all heads and the caller has to find its
    // document among them.
    o.caption = caption.isEmpty() ? tr("Evidence skladových dokladů", "IDS_331") : caption;
    return o;
}

DocumentRegisterOpening DocumentRegisterOpening::priceChanges(const QString &currentPeriod)
{
    DocumentRegisterOpening o;
    o.caption = tr("Změny cen příjemek ") + monthYear(currentPeriod);
    // The periods are compared as texts, which follows the calendar because year and month have a
    // fixed width: "202412" sorts before "202501".
    o.filter =
        u"[Zn] = 'P' AND [Uco] >= "_s + quoted(currentPeriod) + u" AND [StorDoklkDokl] IS NULL"_s;
    o.mode = DocumentRegisterMode::Prices;
    return o;
}

DocumentRegisterOpening DocumentRegisterOpening::lastOfPeriod(const QString &closedPeriod)
{
    DocumentRegisterOpening o;
    o.caption = tr("Naposledy pořízení skladové doklady ") + monthYear(closedPeriod);
    // Equality takes the closed period alone, where the other two closing screens take the current
    // period and those after it.
    o.filter = u"[Uco] = "_s + quoted(closedPeriod);
    o.mode = DocumentRegisterMode::LastOfPeriod;
    return o;
}

DocumentRegisterOpening DocumentRegisterOpening::periodChanges(const QString &currentPeriod)
{
    DocumentRegisterOpening o;
    o.caption = tr("Změny účetních období ") + monthYear(currentPeriod);
    o.filter = u"[Uco] >= "_s + quoted(currentPeriod);
    o.mode = DocumentRegisterMode::Periods;
    return o;
}

QStringList periodsFrom(const QString &currentPeriod)
{
    bool yearOk = false;
    bool monthOk = false;
    const int year = currentPeriod.left(4).toInt(&yearOk);
    const int month = currentPeriod.mid(4, 2).toInt(&monthOk);
    // A period that cannot be read gives an empty list.
    if (!yearOk || !monthOk || month < 1 || month > 12)
        return {};
    QStringList periods;
    for (int i = 0; i < 14; ++i) {
        // Months counted from January of the first year as 0. From "202411" the index runs from 10
        // to 23: 10 gives 202411, 12 gives 202501 and 23 gives 202512.
        const int index = month - 1 + i;
        periods << u"%1%2"_s.arg(year + index / 12, 4, 10, QChar(u'0'))
                       .arg(index % 12 + 1, 2, 10, QChar(u'0'));
    }
    return periods;
}

} // namespace stock::registers
