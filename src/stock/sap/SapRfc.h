#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <memory>

namespace core {
class Prompt;
}

namespace stock::sap {

// One table of an ERP function module, read and written by row and column,
// both counted from 1.
class SapTable
{
public:
    virtual ~SapTable() = default;
    virtual int rowCount() const = 0;
    // Appends an empty row and answers its number.
    virtual int appendRow() = 0;
    virtual void setValue(int row, int column, const QVariant &value) = 0;
    // An empty value for a cell never written.
    virtual QVariant value(int row, int column) const = 0;
};

// A function module of the logged-on connection with its tables by name.
class SapFunction
{
public:
    virtual ~SapFunction() = default;
    // Throws std::runtime_error for a table the module does not have.
    virtual SapTable &table(const QString &name) = 0;
    // Runs the module; false when the call itself failed.
    virtual bool call() = 0;
    // What the module raised when call() failed.
    virtual QString exception() const = 0;
};

// The remote function calls of the ERP system the stock is kept in.
class SapRfc
{
public:
    virtual ~SapRfc() = default;
    // Logs on with the installation's logon settings; false after telling the
    // user why it failed.
    virtual bool logOn() = 0;
    // The function module of that name on the logged-on connection.
    virtual std::unique_ptr<SapFunction> function(const QString &name) = 0;
};

// The program's calls where no ERP client library exists: every logon tells
// the user that the system cannot be reached from here.
class UnavailableSapRfc final : public SapRfc
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmCisMat)

public:
    explicit UnavailableSapRfc(core::Prompt &prompt);
    bool logOn() override;
    std::unique_ptr<SapFunction> function(const QString &name) override;

private:
    core::Prompt &m_prompt;
};

} // namespace stock::sap
