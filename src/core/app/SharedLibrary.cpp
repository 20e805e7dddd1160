/*
 * Opens a library through dlopen at its first use and looks up its functions by name, turning
 * failures into exceptions.
 */
#include "core/app/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace core {

void SharedLibrary::load()
{
    // A failed dlopen uses up the flag as well, so later calls do not try again but throw the kept
    // m_error.
    std::call_once(m_opened, [this] {
        m_handle = dlopen(m_fileName, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) {
            const char *error = dlerror();
            m_error = std::string("Cannot load ") + m_fileName + ": " + (error ? error : "");
        }
    });
    if (!m_handle)
        throw std::runtime_error(m_error);
}

void *SharedLibrary::symbol(const char *name)
{
    load();
    void *address = dlsym(m_handle, name);
    if (!address)
        throw std::runtime_error(std::string("Function ") + name + " is missing in " + m_fileName);
    return address;
}

} // namespace core
