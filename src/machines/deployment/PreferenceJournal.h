#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace machines::deployment {

// The journal of a product-tool-machine row: an entry for each change of its
// preference and for each remark a user adds, always appended.
class PreferenceJournal
{
    Q_DECLARE_TR_FUNCTIONS(machines::deployment::PreferenceJournal)

public:
    struct Author
    {
        QDateTime when;
        QString login;
        QString fullName;
    };

    // "------------------- <when>, <login>(<full name>) změna preference z
    // <old> na <new>"; without an old value "… změna preference na <new>".
    static QString change(const Author &author, const QVariant &oldValue, const QVariant &newValue);
    // The remark's head line, the remark's own lines below it.
    static QString remark(const Author &author, const QString &text);
    // The journal with the entry after its last line.
    static QString appended(const QString &journal, const QString &entry);
};

} // namespace machines::deployment
