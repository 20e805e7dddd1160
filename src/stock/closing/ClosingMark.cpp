#include "stock/closing/ClosingMark.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace stock::closing {

void ClosingMark::set()
{
    m_connection.exec(u"UPDATE Param SET JeUzaverka = ?"_s, {true});
}

ClosingMark::~ClosingMark()
{
    try {
        m_connection.exec(u"UPDATE Param SET JeUzaverka = ?"_s, {false});
    } catch (...) {
        // A lost connection leaves the mark for the next closing to clear.
    }
}

} // namespace stock::closing
