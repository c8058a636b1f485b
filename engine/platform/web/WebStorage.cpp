/*
 * Passes plain function pointers to the page's script, so the callbacks are static and what must
 * last between a call and its answer sits in static members. A refusal of either the load or a
 * flush clears kept_, after which Flush does nothing.
 */
#include "engine/platform/web/WebStorage.h"

#include "engine/platform/web/PageMessages.h"
#include "engine/platform/web/WebPlatform.h"

// engine/platform/web/web_storage.js
extern "C" {
void starhop_web_storage_load(const char* folder, void (*done)(int ok));
void starhop_web_storage_flush(void (*done)(int ok));
}

namespace engine {

void WebStorage::Load(std::function<void()> ready) {
    ready_ = std::move(ready);
    starhop_web_storage_load(WebPlatform::kStorageFolder, &WebStorage::Loaded);
}

void WebStorage::Loaded(int ok) {
    if (!ok) Refused();
    if (ready_) std::move(ready_)();
    ready_ = nullptr;
}

void WebStorage::Flush() {
    if (!kept_) return;
    if (flushing_) {
        // Requests made meanwhile merge into a single further flush, started by Flushed.
        flushAgain_ = true;
        return;
    }
    flushing_ = true;
    starhop_web_storage_flush(&WebStorage::Flushed);
}

void WebStorage::Flushed(int ok) {
    flushing_ = false;
    if (!ok) return Refused();
    if (flushAgain_) {
        flushAgain_ = false;
        Flush();
    }
}

void WebStorage::Refused() {
    if (!kept_) return;
    kept_ = false;
    PageMessages::Notice("Storage: this browser will not keep Starhop's files; settings will not be kept");
}

}  // namespace engine
