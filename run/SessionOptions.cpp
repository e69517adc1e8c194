/*
 * A single static, built with the defaults on first use, backs setter and getter.
 */
#include "run/SessionOptions.h"

namespace {
SessionOptions& pending() {
    static SessionOptions options;
    return options;
}
} // namespace

void setSessionOptions(const SessionOptions& options) { pending() = options; }

const SessionOptions& sessionOptions() { return pending(); }
