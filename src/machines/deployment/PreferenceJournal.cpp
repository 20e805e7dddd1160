/*
 * Composes the texts of journal entries; nothing is stored here. change and remark build an entry
 * on a shared head, and appended joins it to the existing journal.
 */
#include "machines/deployment/PreferenceJournal.h"

#include "core/data/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace machines::deployment {

namespace {

// The bracket after the full name is left open; each caller closes it with its own text.
QString head(const PreferenceJournal::Author &author)
{
    return u"------------------- "_s + core::data::formatDateTime(author.when) + u", "_s
        + author.login + u'(' + author.fullName;
}

} // namespace

QString PreferenceJournal::change(const Author &author, const QVariant &oldValue,
                                  const QVariant &newValue)
{
    const QString before = oldValue.isNull() ? QString() : oldValue.toString();
    const QString after = newValue.isNull() ? QString() : newValue.toString();
    const QString line = head(author) + u") "_s;
    // A change from 3 to 5 names both values; a first preference names only the new one.
    if (!before.isEmpty())
        return line + tr(" změna preference z ") + before + tr(" na ") + after;
    return line + tr(" změna preference na ") + after;
}

QString PreferenceJournal::remark(const Author &author, const QString &text)
{
    return head(author) + tr(") doplněná poznámka:") + u'\n' + text;
}

QString PreferenceJournal::appended(const QString &journal, const QString &entry)
{
    // The first entry gets no line break before it.
    return journal.isEmpty() ? entry : journal + u'\n' + entry;
}

} // namespace machines::deployment
