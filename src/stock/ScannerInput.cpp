/*
 * Turns the text of a scanner field into a material code and books one unit of it on the
 * document's lines. The text is cleaned, looked up in the catalogue, and only a known code reaches
 * the lines, so a half-typed one changes nothing.
 */
#include "stock/ScannerInput.h"

#include "core/schema/tables/IndexKeys.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace stock {

ScannerInput::ScannerInput(core::data::TableDataset &lines, QString quantity, QString code)
    : m_lines(lines)
    , m_quantity(std::move(quantity))
    , m_code(std::move(code))
{
}

// "ABC12" followed by "ABC1234" is a leftover; an empty field followed by "A" is not.
bool ScannerInput::isLeftover(const QString &before, const QString &now)
{
    return !now.isEmpty() && now.left(3) == before.left(3);
}

// Line breaks go wherever they stand, other blanks and control characters only at the ends: " AB
// 12\r\n" gives "AB 12".
QString ScannerInput::codeOf(const QString &text)
{
    QString code;
    for (const QChar c : text) {
        if (c != u'\r' && c != u'\n')
            code.append(c);
    }
    qsizetype from = 0;
    qsizetype to = code.size();
    while (from < to
           && (code.at(from).isSpace() || code.at(from).category() == QChar::Other_Control))
        ++from;
    while (to > from
           && (code.at(to - 1).isSpace() || code.at(to - 1).category() == QChar::Other_Control))
        --to;
    return code.mid(from, to - from);
}

bool ScannerInput::ends(int key, bool endedByEnter)
{
    return !endedByEnter || key == Qt::Key_Return || key == Qt::Key_Enter || key == 10;
}

bool ScannerInput::known(const QString &code) const
{
    // Found through the catalogue's index; a material only when it equals
    // the catalogue's code exactly.
    static const QString sql = u"SELECT KodMat FROM MatCis WHERE "_s
        + core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    // Comparing again in code rejects a match the database makes more loosely, for example by
    // ignoring case.
    return !code.isEmpty() && m_lines.connection().scalar(sql, {code}).toString() == code;
}

bool ScannerInput::scan(const QString &text)
{
    const QString code = codeOf(text);
    if (!known(code))
        return false;
    apply(code);
    return true;
}

void ScannerInput::apply(const QString &code)
{
    core::data::TableDataset &lines = m_lines;
    if (lines.isEditing()) {
        const QString current = lines[m_code].asString();
        const double quantity = lines[m_quantity].asFloat();
        if (current == code) {
            // A line being edited takes precedence over any other line of the same material.
            lines[m_quantity] = quantity + 1;
        } else if (current.isEmpty() && quantity > 0) {
            // A quantity typed before the scan is kept: 5 stays 5.
            lines[m_code] = code;
        } else if (current.isEmpty()) {
            lines[m_code] = code;
            // Assigning the code may end the edit, so the state is asked again before writing
            // further.
            if (lines.isEditing())
                lines[m_quantity] = 1.0;
        } else {
            return; // another material, or a negative quantity: the scan changes nothing
        }
        if (lines.isEditing())
            lines.post();
        return;
    }
    // No line is being edited here, so the first line with this code is raised, say from 3 to 4.
    if (!lines.isEmpty() && lines.locate(m_code, {code})) {
        lines.edit();
        lines[m_quantity] = lines[m_quantity].asFloat() + 1;
        lines.post();
        return;
    }
    lines.append();
    lines[m_code] = code;
    if (!lines.isEditing())
        return;
    lines[m_quantity] = 1.0;
    lines.post();
}

} // namespace stock
