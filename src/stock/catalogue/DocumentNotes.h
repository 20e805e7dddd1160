#pragma once

#include <QString>

namespace core::data {
class MemDataset;
}
namespace core::db {
class Connection;
}

namespace stock::catalogue {

// "Poznámky u skladových dokladů (posledních 20 textů)": the texts (Popis) of
// the newest stock documents that have a line of the material, newest first;
// documents without a text are left out.
class DocumentNotes
{
public:
    static constexpr int shown = 20;
    static constexpr int beginning = 100; // PopisCalc

    // The rows' fields: DatumPoh, PopisCalc (the text's beginning) and Popis.
    static void declare(core::data::MemDataset &rows);
    // The rows emptied and filled for the material.
    static void fill(core::db::Connection &connection, const QString &material,
                     core::data::MemDataset &rows);
};

} // namespace stock::catalogue
