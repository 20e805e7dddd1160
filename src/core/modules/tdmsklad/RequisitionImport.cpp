/*
 * Loads a semicolon-separated file into a memory table, one posted row per line read. The file is
 * checked before the table is emptied, so a file that cannot be opened or is too large leaves the
 * earlier rows in place. After that, each line is checked in full and then appended, and the first
 * bad one ends the run with a message carrying its line number.
 */
#include "core/modules/tdmsklad/RequisitionImport.h"

#include "core/data/MemDataset.h"
#include "core/text/SemicolonReader.h"

#include <QFile>
#include <QLocale>

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;

namespace {

// A requisition file is a few thousand lines; anything far larger is not one.
constexpr qint64 largestFile = 64 * 1024 * 1024;

} // namespace

RequisitionImport::RequisitionImport(data::MemDataset &lines)
    : m_lines(lines)
{
}

QString RequisitionImport::run(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Soubor %1 nelze otevřít.").arg(fileName);
    // Tested before readAll, which would bring the whole file into memory.
    if (file.size() > largestFile)
        return tr("Soubor %1 je příliš velký.").arg(fileName);
    text::SemicolonReader reader(file.readAll());
    if (!m_lines.isActive())
        m_lines.open();
    m_lines.emptyTable();
    // The decimal comma is fixed here, whatever the workstation's own locale: "2,5" reads as 2.5.
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    QStringList fields;
    while (reader.next(fields)) {
        const auto bad = [&](const QString &why) {
            return tr("Řádek %1: %2").arg(reader.lineNumber()).arg(why);
        };
        // Fields past the fourth are ignored.
        if (fields.size() < 4)
            return bad(tr("očekávána 4 pole oddělená středníkem"));
        bool ok = false;
        // Being unsigned, the conversion refuses "-1" as well as text and an empty field.
        const uint report = fields[0].trimmed().toUInt(&ok);
        if (!ok)
            return bad(tr("číslo hlášení \"%1\" není celé číslo").arg(fields[0]));
        const QString material = fields[1].trimmed();
        if (material.isEmpty() || material.size() > 40)
            return bad(tr("kód materiálu musí mít 1 až 40 znaků"));
        const double count = czech.toDouble(fields[2].trimmed(), &ok);
        if (!ok)
            return bad(tr("počet \"%1\" není číslo").arg(fields[2]));
        // The store may be empty; only its length is limited.
        const QString store = fields[3].trimmed();
        if (store.size() > 10)
            return bad(tr("číslo skladu má nejvýše 10 znaků"));
        m_lines.append();
        m_lines[u"PorHlas"_s] = report;
        m_lines[u"KodMat"_s] = material;
        m_lines[u"Pocet"_s] = count;
        m_lines[u"Sklad"_s] = store;
        m_lines.post();
    }
    return {};
}

} // namespace core::modules::tdmsklad
