/*
 * Builds the text shown when posting a record fails, rolls back an open transaction and answers
 * that the operation is to be aborted. The text is the error's general wording, unless a duplicate
 * key or missing required value can be tied to a field the server's message names; then a sentence
 * about that field is used. The record's identification ends both forms.
 */
#include "core/data/PostErrorHandler.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/TextChybyDB.h"

#include <QCoreApplication>

namespace core::data {

namespace {

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The field the server's message names: "T.Field" (SQLite), "(field)=" and
// "column \"field\"" (PostgreSQL), "'Field'" (the dataset's own check); the
// one named first when several are.
const Field *namedField(const QString &text, const Dataset &dataset)
{
    // Goes through the stored fields, keeping the match nearest the start of the text; on a tie
    // the field with the lower index stays.
    const Field *named = nullptr;
    qsizetype first = text.size();
    for (int i = 0; i < dataset.fieldCount(); ++i) {
        const Field &field = dataset.fieldAt(i);
        if (field.kind() != Field::Kind::Data)
            continue;
        for (qsizetype at = text.indexOf(field.name(), 0, Qt::CaseInsensitive);
             at >= 0 && at < first; at = text.indexOf(field.name(), at + 1, Qt::CaseInsensitive)) {
            const qsizetype end = at + field.name().size();
            const QChar before = at > 0 ? text.at(at - 1) : QChar();
            // A name counts only behind an opening mark or a list's comma and space, and not as
            // the start of a longer one: in T.PriceNet the field Price is refused, since N
            // continues the name.
            const bool opens = before == u'.' || before == u'(' || before == u'"' || before == u'\''
                || (before == u' ' && at > 1 && text.at(at - 2) == u',');
            if (opens && (end == text.size() || !isNamePart(text.at(end)))) {
                named = &field;
                first = at;
                break;
            }
        }
    }
    return named;
}

QString fieldText(const db::DbError &error, const Dataset &dataset)
{
    const Field *field = namedField(error.serverText(), dataset);
    if (!field)
        return {};
    switch (error.kind()) {
    case db::DbError::Kind::DuplicateKey:
        // Both arguments are filled in one call, so a value that itself contains %2 is not
        // replaced again.
        return QCoreApplication::translate("core::data::PostErrorHandler",
                                           "Hodnota '%1' pole '%2' už má jiný záznam.")
            .arg(field->value().toString(), field->displayLabel());
    case db::DbError::Kind::RequiredMissing:
        return QCoreApplication::translate("core::data::PostErrorHandler",
                                           "Pole '%1' musí mít hodnotu.")
            .arg(field->displayLabel());
    // An empty text sends postErrorText to the general wording.
    default: return {};
    }
}

} // namespace

QString postErrorText(const db::DbError &error, const QString &identification)
{
    // Message lines are joined with LF followed by CR throughout the program.
    return error.userText() + QStringLiteral("\n\r") + identification;
}

QString postErrorText(const db::DbError &error, const Dataset &dataset)
{
    const QString own = fieldText(error, dataset);
    if (own.isEmpty())
        return postErrorText(error, dataset.identification());
    return db::TextChybyDB(error.code()) + QStringLiteral("\n\r") + own + QStringLiteral("\n\r")
        + dataset.identification();
}

PostErrorHandler::PostErrorHandler(db::Connection &connection, Prompt &prompt)
    : m_connection(&connection)
    , m_prompt(&prompt)
{
}

ErrorAction PostErrorHandler::operator()(Dataset &dataset, const db::DbError &error) const
{
    const QString text = postErrorText(error, dataset);
    // Rolled back before the message is shown, so the transaction does not wait for the user; a
    // DbError from the rollback still lets the message appear.
    if (m_connection->inTransaction()) {
        try {
            m_connection->rollback();
        } catch (const db::DbError &) {
            // The connection reports its loss on the next statement.
        }
    }
    m_prompt->error(text);
    return ErrorAction::Abort;
}

} // namespace core::data
