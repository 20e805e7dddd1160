/*
 * Copies the code, name and unit of the listed materials into the label table, one appended record
 * each, in the column layout that the stock labels' own export defines.
 */
#include "stock/catalogue/LabelFileExport.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "stock/labels/DbaseTable.h"
#include "stock/labels/LabelDataExport.h"

using namespace Qt::StringLiterals;

namespace stock::catalogue {

LabelFileExport::LabelFileExport(labels::DbaseTable &file)
    : m_file(file)
{
}

void LabelFileExport::write(core::data::Dataset &materials)
{
    if (materials.isEmpty())
        return;
    // The walk moves the dataset's current row, so the place is kept here and taken back after the
    // loop.
    const auto bookmark = materials.bookmark();
    const QList<labels::DbaseField> &fields = labels::LabelDataExport::fields();
    for (materials.first(); !materials.eof(); materials.next()) {
        QVariantList record;
        // Values follow the order of the field list; a field the material list cannot fill gets a
        // null value, which keeps later values under their own columns.
        for (const labels::DbaseField &field : fields) {
            if (field.name == u"Material"_s)
                record << materials[u"KodMat"_s].asString();
            else if (field.name == u"NazevMat"_s)
                record << materials[u"NazevMat"_s].asString();
            else if (field.name == u"MJ"_s)
                record << materials[u"Jednotka"_s].asString();
            else
                record << QVariant();
        }
        m_file.append(record);
    }
    materials.gotoBookmark(bookmark);
}

} // namespace stock::catalogue
