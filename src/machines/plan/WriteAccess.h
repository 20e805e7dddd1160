#pragma once

#include <memory>

namespace core::data {
class DataModules;
class ReadOnlyMode;
} // namespace core::data

namespace machines::plan {

// How the tables of a read-only user are made writable for a while and
// read-only again (the main window's ZrusReadOnly / NastavReadOnly).
class ReadOnlyLift
{
public:
    virtual ~ReadOnlyLift() = default;
    virtual void ZrusReadOnly() = 0;
    virtual void NastavReadOnly() = 0;
};

// The read-only mode over every data module's tables.
class ModulesReadOnlyLift : public ReadOnlyLift
{
public:
    explicit ModulesReadOnlyLift(core::data::DataModules &modules);
    ~ModulesReadOnlyLift() override;
    void ZrusReadOnly() override;
    void NastavReadOnly() override;

private:
    std::unique_ptr<core::data::ReadOnlyMode> m_mode;
};

// A read-only user's write permission for as long as the object lives: the
// tables are made writable when it is made and read-only again when it goes,
// however the work in between ends (ReadOnlyZrusen while it lives).
class WriteAccess
{
public:
    explicit WriteAccess(ReadOnlyLift &lift);
    ~WriteAccess();
    WriteAccess(const WriteAccess &) = delete;
    WriteAccess &operator=(const WriteAccess &) = delete;

    // Ends the permission now.
    void end();
    bool ReadOnlyZrusen() const { return m_lifted; }

private:
    ReadOnlyLift &m_lift;
    bool m_lifted = false;
};

} // namespace machines::plan
