#pragma once
// What the scene graph draws through. The director brackets every frame with beginFrame()/endFrame()
// and visits the running scene with the root transform beginFrame() hands back, from design units to the
// pixels the renderer draws into.

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"
#include "engine/core/ScreenShape.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

// What a sprite hands over to draw (engine/render/TexturedQuad.h); the scene graph only passes it on.
struct TexturedQuad;

class Renderer {
public:
    Renderer();
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame shown as `shape` places it: its picture somewhere in the output, scaled, with bars
    // around it when the output's shape differs (engine/core/ScreenShape.h). Returns the transform from
    // design units (origin bottom left, y up) to the pixels drawn into (origin top left, y down): by default
    // the shape's own. A renderer that shows pixels draws nothing of the frame in the bars but the bars
    // themselves; one that draws at another size and scales the whole frame once at the end hands back
    // its own transform.
    virtual AffineTransform beginFrame(const ScreenShape& shape);
    virtual void endFrame() {}
    // Draws one picture; a renderer that shows nothing (headless runs) keeps this default, which ignores it.
    virtual void drawTexturedQuad(const TexturedQuad& quad);

    // Confines what is drawn to `pixels` (in the pixels drawn into, as the transforms give them), within
    // any clip already set, until the matching popClip(): a node that shows only what lies in its box (a
    // page view turning its pages) brackets its children with these.
    void pushClip(const Rect& pixels);
    void popClip();
    // The clip in force, nothing when none; an empty one lets nothing through.
    const std::optional<Rect>& getClip() const { return _clip; }

    // Unique in the process, never reused: tells apart the textures' handles of different renderers.
    std::uint64_t getId() const { return _id; }

protected:
    // A backend that draws applies getClip() here.
    virtual void clipChanged() {}

private:
    std::uint64_t _id;
    std::optional<Rect> _clip;
    // The clips the pushes replaced, to put back as they pop.
    std::vector<std::optional<Rect>> _outerClips;
};

} // namespace eng
