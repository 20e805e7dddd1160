#include "core/data/FieldWriteBatch.h"

#include "core/data/Dataset.h"

#include <exception>

namespace core::data {

FieldWriteBatch::FieldWriteBatch(Dataset &dataset)
    : m_dataset(dataset)
{
    m_dataset.beginFieldWrites();
}

FieldWriteBatch::~FieldWriteBatch() noexcept(false)
{
    // A write that failed may still have changed the row; a view that fails
    // on hearing of it must not end the program while the failure unwinds.
    try {
        m_dataset.endFieldWrites();
    } catch (const std::exception &) {
        if (std::uncaught_exceptions() == 0)
            throw;
    }
}

} // namespace core::data
