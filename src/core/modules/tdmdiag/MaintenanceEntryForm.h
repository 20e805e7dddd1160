#pragma once

namespace core::modules::tdmdiag {

// The maintenance entry form as the PM card rules see it: while it is open it
// owns the record, so the card asks no right and stamps no edit.
class MaintenanceEntryForm
{
public:
    virtual ~MaintenanceEntryForm() = default;
    virtual bool isOpen() const = 0;
};

} // namespace core::modules::tdmdiag
