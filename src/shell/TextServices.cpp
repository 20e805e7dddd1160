/*
 * Cleans and reshapes text for the screens: line breaks, accents, characters barred from folder
 * names, padding and previews. Each function returns a new value and leaves its argument alone;
 * only RemoveWSzFiltru builds on another one here, Trim.
 */
#include "shell/TextServices.h"

namespace shell {

QString RemoveWS(const QString &text)
{
    QString result = text;
    result.remove(u'\n');
    result.remove(u'\r');
    return result;
}

QString RemoveWSzFiltru(const QString &text)
{
    QString result = text;
    result.remove(u'\r');
    // A "\r\n" pair gives a single blank, since only its line feed is replaced.
    result.replace(u'\n', u' ');
    return Trim(result);
}

QString Trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto trimmable = [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control;
    };
    while (first < last && trimmable(text.at(first)))
        ++first;
    // Stops at first, so a text of blanks alone comes out empty.
    while (last > first && trimmable(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString BezDiakritiky(const QString &text)
{
    // The two strings are paired by index and must stay equally long: "Č" at index 12 becomes the
    // "C" at index 12 of plain.
    static const QString accented = QStringLiteral("ÁÉÍÓÚÝáéíóúýČčĎďĚěŇňŘřŠšŤťŮůŽž");
    static const QString plain = QStringLiteral("AEIOUYaeiouyCcDdEeNnRrSsTtUuZz");
    QString result = text;
    for (QChar &c : result) {
        const qsizetype index = accented.indexOf(c);
        if (index >= 0)
            c = plain.at(index);
    }
    return result;
}

QString RemoveZnakyEvidCislo(const QString &evidCislo)
{
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    QString result = evidCislo;
    for (QChar &c : result) {
        if (forbidden.contains(c))
            c = u'_';
    }
    return result;
}

QString AddLeadingZeroes(qint64 number, int length)
{
    // The minus sign takes one place of the length: -5 with length 3 gives "-05", 5 gives "005".
    // Longer numbers are not cut.
    const QString digits = QString::number(number < 0 ? -number : number)
                               .rightJustified(length - (number < 0 ? 1 : 0), u'0');
    return number < 0 ? u'-' + digits : digits;
}

QString TriRadkyStringu(const QString &text)
{
    qsizetype lineFeed = -1;
    for (int found = 0; found < 3; ++found) {
        lineFeed = text.indexOf(u'\n', lineFeed + 1);
        if (lineFeed < 0)
            break;
    }
    if (lineFeed >= 0) {
        // Three lines end at the third line feed; a carriage return before it
        // belongs to the break, not to the text.
        qsizetype end = lineFeed;
        if (end > 0 && text.at(end - 1) == u'\r')
            --end;
        return text.left(end) + QStringLiteral(" ...");
    }
    QString result = text;
    // Just one line break is taken off, so "a\n\n" keeps its first.
    if (result.endsWith(u'\n'))
        result.chop(1);
    if (result.endsWith(u'\r'))
        result.chop(1);
    return result;
}

} // namespace shell
