#pragma once

#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace stock::closing {

// The company-wide closing state of every material (`SkladSmStavUco`) of a
// closed period carried into the next period as its opening: the closing
// quantity, and the closing value when it is above 0 in hundredths (a
// negative value opens at 0); a material closing at 0 with no value left is
// not carried. The material takes its current stock account. Inside the
// caller's transaction, in batches.
class OpeningCarry
{
public:
    // One installation carries one material's value into one period in
    // hundredths (codes compared as the key compares them).
    struct Rounded
    {
        QString material;
        QString period;
    };

    OpeningCarry(const core::db::Connection &connection, bool fifo,
                 std::optional<Rounded> rounded = std::nullopt);

    // Answers the number of materials carried.
    int run(const QString &closed, const QString &next);

private:
    const core::db::Connection &m_connection;
    bool m_fifo;
    std::optional<Rounded> m_rounded;
};

} // namespace stock::closing
