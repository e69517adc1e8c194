#pragma once
// How the game sessions of a started game play, as the embedding chose when it started the game. The
// embedding puts them in place for the sessions to come (setSessionOptions); each session takes its own copy
// as it is made, so a session plays by the options it was made with.

struct SessionOptions {
    // A testing aid (the runner's --invulnerable): hurts do nothing, and the rest of the game plays on.
    bool invulnerable = false;
};

// The options of the sessions made from now on; the defaults until the embedding sets others.
void setSessionOptions(const SessionOptions& options);
const SessionOptions& sessionOptions();
