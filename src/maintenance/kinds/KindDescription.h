#pragma once

#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace maintenance::kinds {

// What follows when a kind's description ("Popis", "PopisPriprava") has been
// edited: the short description and the size a print still accepts.
class KindDescription
{
public:
    // Largest description, in bytes, that the prints accept.
    static constexpr qsizetype printLimit = 100000;

    // The first 40 characters of the description's first line.
    static QString popis40(const QString &plainText);
    // An empty Popis40 of the kind (in edit or insert) takes popis40(plainText),
    // without posting; then a stored Popis over printLimit is warned about.
    static void afterEditing(core::data::Dataset &kind, const QString &plainText,
                             core::Prompt &prompt);
    // The stored size of the kind's Popis in bytes.
    static qsizetype size(const core::data::Dataset &kind);
};

} // namespace maintenance::kinds
