#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace core::modules::tdmdiag {

// A failure report for which a purchase order or a job was issued is
// postponed once the document is saved: Odsunuto, the user's resolution type
// for such documents (UisParam.TypResHlasObj or TypResHlasZak), who and when,
// and a journal block naming the document and the change of the type, in
// one save scope.
class IssuedDocumentPostponement
{
    Q_DECLARE_TR_FUNCTIONS(core::modules::tdmdiag::IssuedDocumentPostponement)

public:
    struct Document
    {
        QString typeColumn;  // the UisParam column with the resolution type
        QString createdLine; // "Vytvořena Objednávka č. :", followed by the number
    };

    IssuedDocumentPostponement(core::db::Connection &connection, Document document);

    // False when the report is not there (nothing written).
    bool postpone(qint64 report, const QString &number, int userCode, const QString &loginName,
                  const QDateTime &now);

private:
    core::db::Connection &m_connection;
    Document m_document;
};

} // namespace core::modules::tdmdiag
