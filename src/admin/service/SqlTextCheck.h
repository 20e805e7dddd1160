#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace admin::service {

// What the SQL editor reads from a typed text before it runs anything.
class SqlTextCheck
{
public:
    // A data- or schema-changing keyword with the editor's texts for it.
    struct Keyword
    {
        QString word;
        QString refusal;   // the service code was not given
        QString question;  // asked before the service warning
        QString procedure; // the service warning's procedure name
        QString done;      // told after the run
    };

    // UPDATE, DELETE, INSERT, CREATE, MERGE, ALTER, DROP, in this order.
    static const std::vector<Keyword> &keywords();

    // The first six characters of the trimmed text, in upper case, are "SELECT".
    static bool startsWithSelect(const QString &text);
    // The keywords the text holds as whole words, ignoring case, anywhere
    // (literals included), in the order of keywords().
    static std::vector<const Keyword *> changingKeywords(const QString &text);
    // "Heslo as" or "HesloKon as" (the name also in double quotes): a
    // password column under another name.
    static bool renamesPassword(const QString &text);
    // The names the text uses outside literals and comments, quoted names
    // without their quotes.
    static QStringList identifiers(const QString &text);
    // The text names a secret column, a catalogue of column statistics, a
    // function that runs a text as SQL or reads files, or spells a name by
    // escapes: whatever the expression or alias, it is not run.
    static bool reachesSecrets(const QString &text);
    // The text names a table that holds a secret column.
    static bool namesSecretTable(const QString &text);
};

} // namespace admin::service
