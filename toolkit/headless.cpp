// Headless backend: scripted keys, nothing shown.
#include "toolkit/headless.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "toolkit/backend.h"

namespace qxl {

namespace {

std::deque<KeyEvent> script;
const char* openFailure = nullptr;

void abortOnEmptyScript()
{
    std::fprintf(stderr, "headless backend: a key was wanted but the key script is empty\n");
    std::abort();
}

void (*exhaustedHandler)() = abortOnEmptyScript;

}  // namespace

void headlessReset()
{
    script.clear();
    openFailure = nullptr;
    exhaustedHandler = abortOnEmptyScript;
}

void pushKeys(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); i++) {
        unsigned char code = static_cast<unsigned char>(bytes[i]);
        unsigned char scan = 0;
        if (code == 0 && i + 1 < bytes.size()) scan = static_cast<unsigned char>(bytes[++i]);
        script.push_back({code, scan, false});
    }
}

void pushClose()
{
    script.push_back({0, 0, true});
}

std::size_t pendingKeys()
{
    return script.size();
}

void setHeadlessOpenFailure(const char* reason)
{
    openFailure = reason;
}

void setKeysExhaustedHandler(void (*handler)())
{
    exhaustedHandler = handler != nullptr ? handler : abortOnEmptyScript;
}

bool backendOpen(const char** error)
{
    if (openFailure != nullptr) {
        *error = openFailure;
        return false;
    }
    return true;
}

KeyEvent backendWaitKey()
{
    while (script.empty()) exhaustedHandler();
    KeyEvent key = script.front();
    script.pop_front();
    return key;
}

void backendPresent() {}

void backendClose() {}

}  // namespace qxl
