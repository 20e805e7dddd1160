#pragma once

namespace core::data {
class Dataset;
}
namespace stock::labels {
class DbaseTable;
}

namespace stock::catalogue {

// "Export Barcode1.dbf" of the material list: one record per listed
// material, from the first, into the label data file of the stock labels.
// The list has no stock document at hand, so only the material's code, name
// and unit are filled.
class LabelFileExport
{
public:
    explicit LabelFileExport(labels::DbaseTable &file);

    // Walks the materials from the first and leaves them on the material
    // they stood on.
    void write(core::data::Dataset &materials);

private:
    labels::DbaseTable &m_file;
};

} // namespace stock::catalogue
