#pragma once

#include <QPointer>

#include <initializer_list>
#include <vector>

namespace core::data {

class Dataset;

// Holds back what the views of datasets hear while a walk moves over, edits
// and posts their records: grids, field editors and screens that follow the
// datasets (and their details) are told nothing per record and, when the
// last hold of a dataset ends, once that its records were read again and its
// record and state moved. The data layer itself is not held: look-ups forget
// their answers, rules run as always, and a held detail follows its master as
// one nothing shows does: it reads when a rule first uses it, and what its
// views show is read once when the hold ends.
class ViewHold
{
public:
    explicit ViewHold(std::initializer_list<Dataset *> datasets);
    ~ViewHold();
    ViewHold(const ViewHold &) = delete;
    ViewHold &operator=(const ViewHold &) = delete;

private:
    void hold(Dataset *dataset);

    std::vector<QPointer<Dataset>> m_held;
};

} // namespace core::data
