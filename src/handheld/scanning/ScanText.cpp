/*
 * Takes the text of a read code apart without keeping any state. Line breaks are found by one
 * shared search, which the outside program's output and the split into code and rest both use. The
 * label and login rules each work on a plain code and hand it back whole when their separator is
 * missing.
 */
#include "handheld/scanning/ScanText.h"

using namespace Qt::StringLiterals;

namespace handheld::scanning {

namespace {

// The position of the first line break, its kinds searched in this order.
qsizetype breakAt(const QString &text)
{
    for (const QString &kind : {u"\r\n"_s, u"\n\r"_s, u"\r"_s, u"\n"_s}) {
        const qsizetype at = text.indexOf(kind);
        if (at >= 0)
            return at;
    }
    return -1;
}

QString trimmedOfControls(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).unicode() <= u' ')
        ++from;
    while (to > from && text.at(to - 1).unicode() <= u' ')
        --to;
    return text.mid(from, to - from);
}

} // namespace

QString ScanText::firstLine(const QString &text)
{
    QString clean = text;
    clean.remove(QChar(u'\0'));
    const qsizetype at = breakAt(clean);
    return at < 0 ? clean : clean.left(at);
}

ScanText::Parts ScanText::split(const QString &text)
{
    const qsizetype at = breakAt(text);
    if (at < 0)
        return {trimmedOfControls(text), {}};
    // The rest keeps its line break: "1234\r\nabc" gives "1234" and "\r\nabc".
    return {trimmedOfControls(text.left(at)), text.mid(at)};
}

QString ScanText::applyLabelRule(const QString &code, const QString &companyName)
{
    // The name is compared in upper case, so its spelling in small letters matches too.
    if (!companyName.toUpper().contains(u"BRANTOVELA"_s) || !code.contains(u'_'))
        return code;
    return code.mid(code.lastIndexOf(u'_') + 1);
}

ScanText::Login ScanText::login(const QString &code)
{
    const qsizetype slash = code.indexOf(u'/');
    // Only the first slash divides: "jan/a/b" gives the user "jan" and the password "a/b".
    if (slash < 0)
        return {{}, code};
    return {code.left(slash), code.mid(slash + 1)};
}

} // namespace handheld::scanning
