/*
 * Stores a column mapping in an INI file and converts between column numbers and spreadsheet
 * letters. Memory holds numbers and the file holds letters, so save() goes through lettersOf() and
 * load() through columnOf(), which also filters out bad entries.
 */
#include "failures/register/MaterialImportMapping.h"

#include "core/services/xlsx/XlsxSheet.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const QString group = QStringLiteral("Mapping");
const QString firstRowKey = QStringLiteral("FirstRow");

} // namespace

const QStringList &MaterialImportMapping::targets()
{
    static const QStringList all{u"KodMat"_s,       u"JinyKodMat"_s, u"Mnozstvi"_s,
                                 u"RealMnozstvi"_s, u"KodModul"_s,   u"Pozn"_s};
    return all;
}

int MaterialImportMapping::columnOf(const QString &letters)
{
    const QString text = letters.trimmed().toUpper();
    // The length and the A to Z check come before columnNumber(), which thus gets only one to
    // three capital letters.
    if (text.isEmpty() || text.size() > 3)
        return 0;
    for (const QChar c : text)
        if (c < u'A' || c > u'Z')
            return 0;
    const int column = core::services::XlsxSheet::columnNumber(text);
    return column <= core::services::XlsxSheet::maxColumns ? column : 0;
}

QString MaterialImportMapping::lettersOf(int column)
{
    QString letters;
    // Letters count from 1 with no zero digit, hence the "- 1" in both places: 28 gives B, then
    // (28 - 1) / 26 = 1 gives A, so "AB". Zero or less gives an empty text.
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(char16_t(u'A' + (column - 1) % 26)));
    return letters;
}

bool MaterialImportMapping::save(const QString &path) const
{
    QSettings file(path, QSettings::IniFormat);
    // Drops the keys of a file being overwritten; otherwise fields no longer mapped would come
    // back on load.
    file.clear();
    file.beginGroup(group);
    file.setValue(firstRowKey, firstRow);
    for (const Column &column : columns)
        file.setValue(column.field, lettersOf(column.column));
    file.endGroup();
    // Forces the write now, so that status() reports its outcome.
    file.sync();
    return file.status() == QSettings::NoError;
}

std::optional<MaterialImportMapping> MaterialImportMapping::load(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(group);
    // The first-row key is what marks a file as a mapping.
    if (file.status() != QSettings::NoError || !file.contains(firstRowKey))
        return std::nullopt;
    MaterialImportMapping mapping;
    // A value that is no number reads as 0 and is raised to row 1.
    mapping.firstRow =
        std::clamp(file.value(firstRowKey).toInt(), 1, core::services::XlsxSheet::maxRows);
    for (const QString &field : targets())
        if (const int column = columnOf(file.value(field).toString()); column > 0)
            mapping.columns.append({field, column});
    return mapping;
}

} // namespace failures
