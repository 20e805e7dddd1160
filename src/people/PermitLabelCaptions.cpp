/*
 * Keeps renamed labels in the OwnCaption column of FormCaption, addressed by form, language and
 * label name. Reading looks up one such row; renaming first makes sure the form's rows exist and
 * then updates one of them, both in the same transaction.
 */
#include "people/PermitLabelCaptions.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace people {

namespace {

QString labelName(int number)
{
    return u"Label"_s + QString::number(number);
}

} // namespace

PermitLabelCaptions::PermitLabelCaptions(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<QString> PermitLabelCaptions::caption(int number) const
{
    QSqlQuery row = m_connection.exec(
        u"SELECT OwnCaption FROM FormCaption WHERE Form = ? AND Lang = ? AND Name = ?"_s,
        {formName, storedLanguage, labelName(number)});
    // An empty OwnCaption counts as not renamed, so renaming a label to an empty text takes its
    // own caption away.
    if (!row.next() || row.value(0).toString().isEmpty())
        return std::nullopt;
    return row.value(0).toString();
}

void PermitLabelCaptions::rename(int number, const QString &caption, const QStringList &originals)
{
    // Any other number is ignored before a transaction is opened.
    if (number < 1 || number > labelCount)
        return;
    core::db::Transaction transaction(m_connection);
    const int rows = m_connection
                         .scalar(u"SELECT COUNT(*) FROM FormCaption WHERE Form = ? AND Lang = ?"_s,
                                 {formName, storedLanguage})
                         .toInt();
    // The UPDATE below changes only rows that exist, hence the insert first. Label 1 takes
    // originals[0]; a list that is too short gives empty captions.
    if (rows == 0)
        for (int label = 1; label <= labelCount; ++label)
            m_connection.exec(u"INSERT INTO FormCaption (Lang, Form, %1, Name, Caption) "
                              "VALUES (?, ?, ?, ?, ?)"_s.arg(m_connection.dialect().identifier(u"Index"_s)),
                              {storedLanguage, formName, label, labelName(label),
                               originals.value(label - 1)});
    m_connection.exec(
        u"UPDATE FormCaption SET OwnCaption = ? WHERE Form = ? AND Lang = ? AND Name = ?"_s,
        {caption, formName, storedLanguage, labelName(number)});
    transaction.commit();
}

} // namespace people
