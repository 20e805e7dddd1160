#pragma once

namespace core::data {
class Field;
}

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// The diagnostic logs: a state reading derives its increment from the previous
// state, an increment reading its state, while the row is typed.
class DiagnosticLogRules
{
public:
    explicit DiagnosticLogRules(TDMdiag &dm);

private:
    static void stateChanged(data::Field &state);
    static void incrementChanged(data::Field &increment);
};

} // namespace core::modules::tdmdiag
