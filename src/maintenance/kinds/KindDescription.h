#pragma once

#include <QString>

#include <functional>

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

    // A stored description as rich text, the whole of it in Arial.
    static QString richText(const QString &stored);
    using PlainText = std::function<QString(const QString &stored)>;
    // "Zpětné naplnění Popi40": posts a pending edit, then gives every kind
    // from the first the Popis40 of its description (overwriting) and posts
    // it; a kind its rules refuse ends the run. Returns to the kind that was
    // current and says "Hotovo!".
    static void refillPopis40(core::data::Dataset &kinds, const PlainText &plainText,
                              core::Prompt &prompt);
    // "Přeformátování starých textů na RichText": every kind's Popis and
    // PopisPriprava stored as rich text, each kind posted as the run moves on;
    // a kind its rules refuse ends the run. Returns to the kind that was
    // current and says "Hotovo.".
    static void reformatAsRichText(core::data::Dataset &kinds, core::Prompt &prompt);
    // "Aktuální velikost popisu údržby [kind] = n B".
    static QString currentSize(const core::data::Dataset &kind);
    // "Maximální velikost popisu údržby [kind] = n B" of the kinds' largest
    // description (the first on ties); the current kind stays.
    static QString largestSize(core::data::Dataset &kinds);
};

} // namespace maintenance::kinds
