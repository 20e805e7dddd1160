/*
 * Turns the refusals of a dataset operation into a plain false, so callers need no exception
 * handling of their own.
 */
#include "core/data/ErrorDisplay.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DatasetError.h"
#include "core/db/DbError.h"

namespace core::data {

bool runShowingErrors(Prompt *prompt, const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const Abort &) {
        return false;
    } catch (const DatasetError &error) {
        // Without a prompt the error is still caught; the caller learns of it only from the
        // answer.
        if (prompt)
            prompt->error(error.text());
        return false;
    } catch (const db::DbError &error) {
        if (prompt)
            prompt->error(error.userText());
        return false;
    }
}

} // namespace core::data
