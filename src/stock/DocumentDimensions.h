#pragma once

#include <QString>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace stock {

// The accounting assignment of the document being entered.
class DocumentDimensions
{
public:
    // Fills the head's empty Dim1, Dim2, NaklStred and Dim4 from its
    // movement kind and posts the head.
    static void fillFromKind(core::data::Dataset &head, core::db::Connection &connection);
    // "Přenést": every line takes the head's Dim1, Dim2, NaklStred, Dim4,
    // Partner (0 when the head has none) and IDstroje; without lines nothing.
    static void transferToLines(const core::data::Dataset &head, core::data::Dataset &lines);
    // Dim4 of a worker as the default installation books it: the surname and
    // the first letter of the first name, cut to the field's 10 characters.
    static QString workerDimension(const QString &surname, const QString &firstName);
    // Dim4 of the worker who received a transfer ("Převzal"): the surname
    // followed directly by the first name, cut to the field's 10 characters.
    static QString receiverDimension(const QString &surname, const QString &firstName);
};

} // namespace stock
