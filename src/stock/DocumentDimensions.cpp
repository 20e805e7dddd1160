/*
 * Spreads accounting dimensions over a document in two directions: from the movement kind in
 * DruhyPoh into the head, and from the head into its lines. The array below names the four fields
 * both routes share. The two name functions are independent of that and just build a text for one
 * of those fields.
 */
#include "stock/DocumentDimensions.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const QString dimensions[] = {u"Dim1"_s, u"Dim2"_s, u"NaklStred"_s, u"Dim4"_s};

} // namespace

void DocumentDimensions::fillFromKind(core::data::Dataset &head, core::db::Connection &connection)
{
    // A head that is empty but being edited passes, so a new record not posted yet is still
    // filled.
    if (head.isEmpty() && !head.isEditing())
        return;
    QSqlQuery kind = connection.exec(
        u"SELECT Dim1, Dim2, NaklStred, Dim4 FROM DruhyPoh WHERE Zn = ? AND DrP = ?"_s,
        {head[u"Zn"_s].asString(), head[u"DrP"_s].asString()});
    if (kind.next()) {
        // The index pairs the array with the SELECT's columns, so both must keep the same order. A
        // value already in the head wins over the kind's.
        for (int i = 0; i < 4; ++i) {
            if (!head[dimensions[i]].asString().trimmed().isEmpty()
                || kind.value(i).toString().isEmpty())
                continue;
            if (!head.isEditing())
                head.edit();
            head[dimensions[i]] = kind.value(i).toString();
        }
    }
    if (head.isEditing())
        head.post();
}

void DocumentDimensions::transferToLines(const core::data::Dataset &head,
                                         core::data::Dataset &lines)
{
    if (lines.isEmpty())
        return;
    const QVariant partner = head[u"Partner"_s].isNull() ? QVariant(0) : head[u"Partner"_s].value();
    for (lines.first(); !lines.eof(); lines.next()) {
        lines.edit();
        for (const QString &field : dimensions)
            lines[field] = head[field].value();
        lines[u"Partner"_s] = partner;
        lines[u"IDstroje"_s] = head[u"IDstroje"_s].value();
        lines.post();
    }
}

QString DocumentDimensions::workerDimension(const QString &surname, const QString &firstName)
{
    // A surname of ten or more characters leaves no room for the initial.
    return QString(surname + firstName.left(1)).left(10);
}

QString DocumentDimensions::receiverDimension(const QString &surname, const QString &firstName)
{
    return QString(surname + firstName).left(10);
}

} // namespace stock
