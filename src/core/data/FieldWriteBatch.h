#pragma once

namespace core::data {

class Dataset;

// Field writes to the record a dataset edits, told its views once: while a
// batch lives, a field set refreshes no editor or grid row showing the
// record; when the outermost batch ends, they hear once that the row changed.
// A field set is a batch of its own, so what its rules write in turn comes
// with it; a rule that writes many fields holds one around them.
class FieldWriteBatch
{
public:
    explicit FieldWriteBatch(Dataset &dataset);
    ~FieldWriteBatch() noexcept(false); // a view failing on the news fails the batch
    FieldWriteBatch(const FieldWriteBatch &) = delete;
    FieldWriteBatch &operator=(const FieldWriteBatch &) = delete;

private:
    Dataset &m_dataset;
};

} // namespace core::data
