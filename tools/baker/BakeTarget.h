// Who a bake is for. The desktop's pictures are PNG and JPEG by their names' extensions. The browser's
// page gets WebP under the same names (the game's loaders tell a picture's format by its bytes), no
// contact sheets, its install icons, and a plan of the files it may fetch after its first frame.
#pragma once

namespace baker {

enum class BakeTarget { Desktop, Web };

} // namespace baker
