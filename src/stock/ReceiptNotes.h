#pragma once

#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace stock {

// What the receipt's note panel shows (one installation): the notes
// StrM01-StrM03 of the materials chosen on its lines, and the materials an
// order's lines brought notes with, whose cards the panel may clear.
class ReceiptNotes
{
public:
    // The notes of a material typed or picked on a line.
    void addTyped(const QStringList &notes);
    // The notes of a material an order's line brought: a block headed by the
    // material between lines of dashes, then an empty line.
    void addFromOrder(const QString &code, const QString &name, const QStringList &notes);

    bool isEmpty() const { return m_lines.isEmpty(); }
    QString text() const { return m_lines.join(u'\n'); }
    const QStringList &materials() const { return m_materials; }
    void clear();

    // "Vymazat poznámku z karty materiálu": the notes of the listed materials
    // (the current line's when none is listed) cleared, in one transaction.
    void clearCards(core::db::Connection &connection, const QString &currentMaterial) const;

private:
    QStringList m_lines;
    QStringList m_materials;
};

} // namespace stock
