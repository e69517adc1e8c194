/*
 * Translates the game's named host methods into calls of C function pointers. Each override
 * compares the method with the known ones, picks the matching member and passes the host's context
 * back as first argument; no match or a null member reports the method as missing.
 * tavoline_set_host() keeps one such adapter in static storage and registers it as the current
 * host.
 */
#include "platform/CallbackHost.h"

#include "platform/CurrentHost.h"
#include "platform/HostMethods.h"

#include <optional>

namespace platform {

namespace {

using IntCall = void (*)(void*, int);
using IntQuery = int (*)(void*);

// The member that answers `method`, or null when the host lacks it.
IntCall intCallFor(const TavolineHost& functions, const StaticMethod& method) {
    // Compares class, name and signature by their text, so a method built elsewhere from equal
    // strings matches too.
    if (method == methods::SHOW_AD.method) {
        return functions.show_advert;
    }
    if (method == methods::DISABLE_EXIT_DIALOG.method) {
        return functions.disable_exit_dialog;
    }
    if (method == methods::SHOW_PRIVCY_DLG.method) {
        return functions.show_privacy;
    }
    if (method == methods::SHOW_COMM_AGENT.method) {
        return functions.show_agreement;
    }
    // An unknown method and a null member both end as null, so callers need a single check.
    return nullptr;
}

IntQuery intQueryFor(const TavolineHost& functions, const StaticMethod& method) {
    if (method == methods::GET_OPENDAY.method) {
        return functions.promotion_first_day;
    }
    if (method == methods::GET_PKG_TYPE.method) {
        return functions.promotion_picture;
    }
    if (method == methods::IS_SHOW_COMM_AGENT.method) {
        return functions.shows_agreement_button;
    }
    return nullptr;
}

// The host tavoline_set_host installed last; the library keeps it as long as it is loaded.
std::optional<CallbackHost> installedCallbackHost;

} // namespace

// Copies the table of pointers, so the caller's struct may go away afterwards; what `context`
// points to is not copied and has to outlive its use.
CallbackHost::CallbackHost(const TavolineHost& functions) : _functions(functions) {}

bool CallbackHost::call(const StaticMethod& method) {
    if (method == methods::EXIT_GAME.method && _functions.leave_game != nullptr) {
        _functions.leave_game(_functions.context);
        return true;
    }
    return false;
}

bool CallbackHost::callWithInt(const StaticMethod& method, int argument) {
    const IntCall answer = intCallFor(_functions, method);
    if (answer == nullptr) {
        return false;
    }
    answer(_functions.context, argument);
    return true;
}

bool CallbackHost::callWithString(const StaticMethod& method, const char* argument) {
    if (method == methods::SHOW_APP.method && _functions.show_promotion != nullptr) {
        // A C host gets a string it can read in every case, never a null page.
        _functions.show_promotion(_functions.context, argument != nullptr ? argument : "");
        return true;
    }
    return false;
}

std::optional<int> CallbackHost::queryInt(const StaticMethod& method) {
    const IntQuery answer = intQueryFor(_functions, method);
    if (answer == nullptr) {
        return std::nullopt;
    }
    // An answer of 0 is still an answer and differs from the empty result: 0 from
    // shows_agreement_button is the host's own choice, while a null member leaves the caller to
    // use the fallback of 1.
    return answer(_functions.context);
}

} // namespace platform

extern "C" void tavoline_set_host(const TavolineHost* host) {
    // The host goes out of use before its copy is replaced.
    platform::setHost(nullptr);
    // Safe to destroy only once it is no longer the current host, since setHost() merely borrows
    // the pointer.
    platform::installedCallbackHost.reset();
    if (host != nullptr) {
        // emplace() returns the stored object, so the address handed on is that of the static copy
        // and stays valid until the next call resets it. A null `host` skips this and leaves no
        // host installed.
        platform::setHost(&platform::installedCallbackHost.emplace(*host));
    }
}
