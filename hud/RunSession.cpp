/*
 * Finds the session by a checked cast of the piece's direct parent, so a piece nested deeper gets
 * null.
 */
#include "hud/RunSession.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

RunSession* RunSession::of(const eng::Node& piece, const char* pieceName) {
    auto* session = dynamic_cast<RunSession*>(piece.getParent());
    if (session == nullptr) {
        eng::logWarning("%s: not shown in a game session; the call is ignored", pieceName);
    }
    return session;
}
