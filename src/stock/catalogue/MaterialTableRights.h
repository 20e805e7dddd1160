#pragma once

#include <vector>

namespace core::data {
class Dataset;
}

namespace stock::catalogue {

// The write rights of the tables the material card edits while it is open:
// a user who may write in general but lacks the catalogue right sees them
// read-only; a read-only user who holds it may write. Whatever was changed,
// the tables get back exactly the states found at opening.
class MaterialTableRights
{
public:
    explicit MaterialTableRights(std::vector<core::data::Dataset *> tables);
    ~MaterialTableRights();
    MaterialTableRights(const MaterialTableRights &) = delete;
    MaterialTableRights &operator=(const MaterialTableRights &) = delete;

    void apply(bool userReadOnly, bool editCatalogue);
    // Gives back the states found by apply (a pending edit is cancelled
    // first); also on destruction.
    void restore();

private:
    struct Found
    {
        core::data::Dataset *table;
        bool readOnly;
    };
    std::vector<core::data::Dataset *> m_tables;
    std::vector<Found> m_found;
};

} // namespace stock::catalogue
