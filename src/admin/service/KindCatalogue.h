#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace core::db {
class Connection;
}

namespace admin::service {

// The maintenance kinds as the consistency checks compare the machines'
// copies with them: looked up by name whatever its letter case.
class KindCatalogue
{
public:
    struct Kind
    {
        QString nazev;
        QString typUdr;
        QString ridU;
        QString diagnostika;
        QVariant interval;
        QVariant te;
        QVariant to;
        QVariant tolerDg;
        QVariant periodaDg;
        QVariant prDenNapoc;
        QVariant dnuNaPerDg;
    };

    explicit KindCatalogue(const core::db::Connection &connection);

    // The kind of that name, letter case aside; none for an empty name.
    const Kind *find(const QString &name) const;

    // The kind's own spelling where the stored name differs from it only in
    // the letter case of a to z; none when it is spelled so already or
    // differs in more.
    static std::optional<QString> caseFix(const QString &stored, const QString &kindName);

private:
    QHash<QString, Kind> m_kinds;
};

// Whether two stored values differ (a null differs from any value); numbers
// are compared as numbers.
bool valuesDiffer(const QVariant &stored, const QVariant &wanted, bool floating = false);
// A whole number as the logs write it; empty for a null.
QString integerText(const QVariant &value);
// A floating value in the general form: 15 significant digits, the user's
// decimal separator, no thousands separator; empty for a null.
QString generalText(const QVariant &value);
// A floating value in the kinds' display format ",0.000".
QString kindFloatText(const QVariant &value);
// A date as the program displays it.
QString dateText(const QVariant &value);

} // namespace admin::service
