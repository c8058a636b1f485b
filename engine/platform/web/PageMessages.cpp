/*
 * Sends each message two ways, to the engine's log and then to the page's script, where 0 marks a
 * notice and 1 a fault.
 */
#include "engine/platform/web/PageMessages.h"

#include "engine/core/Log.h"

// engine/platform/web/web_page.js
extern "C" void starhop_web_page_message(int fault, const char* text);

namespace engine {

void PageMessages::Notice(const std::string& text) {
    Log::Write(text);
    starhop_web_page_message(0, text.c_str());
}

void PageMessages::Fault(const std::string& text) {
    Log::Error(text);
    starhop_web_page_message(1, text.c_str());
}

}  // namespace engine
