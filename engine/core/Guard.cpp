/*
 * Calls the body and turns whatever it throws into an error log line. The caller gets no sign of
 * the failure, so a body that must report one has to do so itself.
 */
#include "engine/core/Guard.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string Where(const char* what, const std::string& objectName) {
    return std::string("Exception in ") + what + " of '" + objectName + "'";
}
}  // namespace

void RunGuarded(const char* what, const std::string& objectName, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        Log::Error(Where(what, objectName) + ": " + error.what());
    } catch (...) {
        Log::Error(Where(what, objectName));
    }
}

}  // namespace engine
