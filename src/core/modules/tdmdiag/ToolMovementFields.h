#pragma once

class QString;

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDMdiag;
} // namespace core::modules

namespace core::modules::tdmdiag {

// The names shown beside tool movements and state codes (tools, machines,
// states, partners), the note's short form, and one installation's rule for
// the document number of store movements.
class ToolMovementFields
{
public:
    explicit ToolMovementFields(TDMdiag &dm);

    // A store movement's document number is "1" ... "12"; others take any.
    static bool documentNumberAllowed(const QString &state, const QString &number);
    // ZkratkaPopisu: the first 64 characters of Popis without line breaks.
    static void addShortNote(data::Dataset &movements);
};

} // namespace core::modules::tdmdiag
