#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace admin::directory {

// Changes the base currency: every money value of the database divided by
// the rate, and `Param.Currency` set to the new currency, in one transaction.
class CurrencyConversion
{
    Q_DECLARE_TR_FUNCTIONS(TfrmPrevodMeny)

public:
    // A rate as a count of 10^-10, the ten decimals the form accepts.
    static constexpr qint64 rateScale = 10'000'000'000LL;

    CurrencyConversion(core::db::Connection &connection, core::Prompt &prompt);

    QString currentCurrency() const;
    // The rate offered at opening: the Slovak crown's to the euro, else 0.
    static QString defaultRate(const QString &currency);

    // Accepts "30,126" or "30.126"; none for text, more than ten decimals or a
    // rate not above 0.
    static std::optional<qint64> parseRate(const QString &text);
    // A stored money value (ten-thousandths) divided by the rate, rounded to
    // the nearest ten-thousandth with ties to even; an empty value stays empty.
    // A result beyond the money range throws MoneyError.
    static QVariant divide(const QVariant &units, qint64 rate);

    // Asks, checks and converts; true when the conversion was committed. A
    // database failure rolls everything back, is announced and thrown on.
    bool run(const QString &newCurrency, const QString &rateText);

    // Whether a run got past the questions and the rate.
    bool started() const { return m_started; }

    // Table position (1-based) and the share of its rows done, 0..100.
    std::function<void(int table, int tables, int percent)> progress;

private:
    void convertTable(const QString &table, const QStringList &fields, qint64 rate, int position,
                      int tables);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    bool m_started = false;
};

} // namespace admin::directory
