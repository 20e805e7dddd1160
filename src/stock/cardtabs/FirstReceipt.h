#pragma once

namespace core::db {
class Connection;
}

namespace stock::cardtabs {

// "Naplnění prvního příjmu": every material's DatPocPrij, the movement date
// of its receipt line with the lowest document number, empty without a
// receipt. One statement, one transaction.
class FirstReceipt
{
public:
    explicit FirstReceipt(core::db::Connection &connection);
    void run();

private:
    core::db::Connection &m_connection;
};

} // namespace stock::cardtabs
