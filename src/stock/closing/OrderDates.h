#pragma once

namespace core::db {
class Connection;
}

namespace stock::closing {

// "Naplnit datum posl.obj. a popt. do čís.materiálu": each material's date of
// its last purchase order (MatCis.DatObj) and of its last enquiry (DatPopt)
// raised to the latest issue date of the orders and enquiries that list it,
// in one transaction. A date is never moved back; codes the catalogue does not
// know are passed over.
class OrderDates
{
public:
    explicit OrderDates(core::db::Connection &connection);

    // Answers how many materials got a later date.
    int run();

private:
    core::db::Connection &m_connection;
};

} // namespace stock::closing
