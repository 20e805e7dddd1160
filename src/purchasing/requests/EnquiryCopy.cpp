/*
 * Copies an enquiry in three steps under one SaveScope: the header through its dataset, then the
 * rows and the documents by SQL. The source header is read into memory before append leaves its
 * record, and posting the new header supplies the CisPopt under which the other two steps insert.
 * The commit comes last, after all three have succeeded.
 */
#include "purchasing/requests/EnquiryCopy.h"

#include "core/data/AfterRollback.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"

#include <QSet>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace purchasing::requests {

namespace {

// Keep what the new enquiry gets (its number, its issuer of today) or
// start empty on the copy: the order, sending, review, closing and deadlines.
bool kept(const QString &field)
{
    // The names are in lower case because the field's name is lowered before the look-up; an entry
    // with a capital would never match.
    static const QSet<QString> names = {
        u"cispopt"_s, u"datvyst"_s,    u"kdovyst"_s,  u"zapsal"_s,    u"telvyst1"_s,  u"telvyst2"_s,
        u"cisobj"_s,  u"kdyprezkum"_s, u"datodesl"_s, u"formodesl"_s, u"plnitod"_s,   u"plnitdo"_s,
        u"jekon"_s,   u"datkon"_s,     u"termin"_s,   u"dokdyodp"_s,  u"nabidkakdy"_s};
    return names.contains(field.toLower());
}

} // namespace

EnquiryCopy::EnquiryCopy(core::modules::TDMobj &dm)
    : m_dm(dm)
{
}

qint64 EnquiryCopy::make(qint64 enquiry, std::optional<int> partner)
{
    core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &enquiries = m_dm.fftPoptH;
    core::db::SaveScope scope(connection, core::data::rereadCursors({&enquiries, &m_dm.fftPoptR}));
    if (!enquiries.isActive())
        enquiries.open();
    // Reread first, so that locate works on the table's present rows and the copied values are
    // current.
    enquiries.refresh();
    if (!enquiries.locate(u"CisPopt"_s, {enquiry}))
        return 0;
    std::vector<std::pair<int, QVariant>> values;
    for (int i = 0; i < enquiries.fieldCount(); ++i) {
        const core::data::Field &field = enquiries.fieldAt(i);
        if (!field.isCalculated() && !field.isReadOnly() && !kept(field.name()))
            values.emplace_back(i, field.value());
    }
    enquiries.append();
    // Fields that were left out of values keep what append gave them.
    for (const auto &[index, value] : values)
        enquiries.fieldAt(index).setValue(value);
    // Comes after the loop, which has just written the source's partner.
    if (partner)
        enquiries[u"Partner"_s] = *partner;
    enquiries.post();
    // Read after the post, when the new header is stored and its number is settled.
    const qint64 copy = enquiries[u"CisPopt"_s].asLargeInt();
    // Por is copied unchanged, so the rows keep their order. A further column of PoptR is carried
    // over only if it is added to both lists.
    connection.exec(u"INSERT INTO PoptR (CisPopt, Por, JeNeskl, KodMat, NazevMat, DodKod, "
                    "DodNazev, Jednotka, Mnozstvi, NabCenaKc, NabCenaCM, Popis, Partner) "
                    "SELECT ?, Por, JeNeskl, KodMat, NazevMat, DodKod, DodNazev, Jednotka, "
                    "Mnozstvi, NabCenaKc, NabCenaCM, Popis, Partner FROM PoptR WHERE CisPopt = ?"_s,
                    {copy, enquiry});
    // The file references are copied, not the files: both enquiries then name the same FilePath.
    connection.exec(u"INSERT INTO DokumentyPopt (CisPopt, FileName, FilePopis, FilePath) "
                    "SELECT ?, FileName, FilePopis, FilePath FROM DokumentyPopt "
                    "WHERE CisPopt = ?"_s,
                    {copy, enquiry});
    scope.commit();
    return copy;
}

} // namespace purchasing::requests
