/*
 * Fills the tables that the report tests need beyond the base seed, and writes pictures of
 * predictable size. The tables are made first, then the rows that refer to one another by number.
 */
#include "ReportSeed.h"

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QImage>
#include <QList>

using namespace Qt::StringLiterals;

namespace maintenancetest {

void seedReportTables(core::db::Connection &c)
{
    // makeTable() works from the schema's own definitions, so the tests run on the columns the
    // program declares.
    core::log::VypisLog log;
    for (const QString &table :
         {u"TypHlas"_s, u"DokumentyHla"_s, u"Pocketa"_s, u"EWOhlas"_s, u"Typ1"_s, u"FiltrPager"_s,
          u"SznPager"_s, u"Pracovnici"_s, u"UISgroupH"_s, u"UISgroupR"_s, u"UISposition"_s})
        core::schema::TableDesigner(c, *core::schema::findTable(table), core::schema::allTables(),
                                    log)
            .makeTable();
    const QString insertType =
        u"INSERT INTO TypHlas (Typ, Nazev, JeStop, Mail) VALUES (?, ?, ?, ?)"_s;
    c.exec(insertType, {u"POR"_s, u"Porucha"_s, false, true});
    c.exec(insertType, {u"STOP"_s, u"Stop"_s, true, true});
    c.exec(insertType, {u"TICHY"_s, u"Bez mailu"_s, false, false});
    c.exec(u"INSERT INTO Typ1 (Typ1, Nazev) VALUES (?, ?)"_s, {u"LIS"_s, u"Lisování"_s});
    // An update, so machine A1 must already exist. 11 and 12 are the numbers of workers inserted
    // below.
    c.exec(u"UPDATE Stroje SET BodOdstavky = ?, NaklStredisko = ?, Umisteni = ?, Typ1 = ?, "
           "ZodOsobaStroj = ?, ZodOsobaSafety = ?, JeVystraha = ? WHERE EvidCislo = ?"_s,
           {u"BO1"_s, u"NS10"_s, u"Hala 1"_s, u"LIS"_s, 11, 12, true, u"A1"_s});
    for (const auto &[number, mail] :
         QList<std::pair<int, QString>>{{11, u"zodpovedny@example.com"_s},
                                        {12, u"safety@example.com"_s},
                                        {13, u"vybrany@example.com"_s}})
        c.exec(u"INSERT INTO Pracovnici (OsobniCislo, Jmeno, Prijmeni, Mail) VALUES (?, ?, ?, ?)"_s,
               {number, u"J"_s, u"P%1"_s.arg(number), mail});
    // The sender comes from the mail settings even with below-minimum mails off.
    c.exec(u"UPDATE Param SET PodlimitMail = 0"_s);
}

bool writeNoisePicture(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Seeding from the width makes the picture repeatable: equal sizes give equal files.
    quint32 seed = quint32(width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps at 32 bits, as this generator needs. Dropping the weak low
            // 8 bits leaves 24 for red, green and blue, noise that PNG can hardly compress: 40 ×
            // 40 gives about 4800 bytes.
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed >> 8);
        }
    return image.save(path, "PNG");
}

} // namespace maintenancetest
