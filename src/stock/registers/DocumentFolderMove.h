#pragma once

#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace stock::registers {

// The files of an unfixed document lie in the folder of its author's
// temporary number, which the author's next document takes again. At the
// fix they move into the folder of the final number, and their rows
// (DokumentySklDok, already renumbered with the head) follow, in one
// transaction; a file that cannot move stays where its row points.
class DocumentFolderMove
{
public:
    static inline const QString area = QStringLiteral("SklDok");

    explicit DocumentFolderMove(core::db::Connection &connection);

    // Answers the files that stayed. store: the document store (empty: no
    // files were copied, nothing to move).
    QStringList run(const QString &store, qint64 temporaryNumber, qint64 finalNumber);

private:
    core::db::Connection &m_connection;
};

} // namespace stock::registers
