#pragma once

#include <QString>

namespace core::data {
class Dataset;
}

namespace purchasing::orders {

// The order header's FilePath follows its documents: the path of the file
// that became the order's only entry, emptied when its last entry goes. A
// web link never becomes the header's file.
class OrderDocumentSummary
{
public:
    // header: the order headers standing on the order; documents: its
    // entries (DokumentyObj of that order).
    OrderDocumentSummary(core::data::Dataset &header, core::data::Dataset &documents);

    // After an entry was stored: a file that is the order's only entry
    // gives the header its FilePath.
    void stored();
    // After an entry was removed: no entry left empties the header's FilePath.
    void removed();

private:
    void write(const QString &path);

    core::data::Dataset &m_header;
    core::data::Dataset &m_documents;
};

} // namespace purchasing::orders
