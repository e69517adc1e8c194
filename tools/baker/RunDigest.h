// The baked assets' run digest: a hash of every baked thing that can change how a run plays, written as
// "run-digest.txt" (sixteen hex digits and a newline) beside the assets. What counts: the layouts and the
// atlases' property lists as their bytes (where buttons are, how large each frame is), and every picture's
// name with its size in pixels (what a sprite covers). Pixels and sounds do not count, so the desktop's
// PNGs and the browser's WebPs of the same pictures give the same digest, and replays play in both.
// The game folds it into its run identity (data/RunIdentity.h).
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace baker {

class RunDigest {
public:
    static constexpr const char* FILE_NAME = "run-digest.txt";

    // Thread safe: the bake's jobs note what they write as they go.
    void noteBytes(const std::string& name, const std::string& bytes);
    void notePicture(const std::string& name, int width, int height);

    // The file's text: the same notes in any order give the same digest.
    std::string text() const;

private:
    void note(const std::string& name, std::string what);

    mutable std::mutex _mutex;
    std::map<std::string, std::string> _notes;
};

} // namespace baker
