"""scripts/check-includes: the includes it refuses and those it lets through, on a small tree of its own."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(os.environ.get("TAVOLINE_SOURCE_DIR", Path(__file__).resolve().parents[2])) / "scripts/check-includes"

# (name, file in the tree, its include line, whether the check refuses it)
CASES = [
    ("an include from the root", "hud/ControlLayer.cpp", '#include "run/GameTypes.h"', False),
    ("a folder up", "hud/ControlLayer.cpp", '#include "../run/GameTypes.h"', True),
    ("two folders up", "engine/core/Node.cpp", '#include "../../run/GameTypes.h"', True),
    ("a folder up in the middle", "actors/Beetle.cpp", '#include "actors/../run/GameTypes.h"', True),
    ("a folder up in angle brackets", "run/MainLayer.cpp", "#include <../frontend/SceneSwitch.h>", True),
    ("a folder up where SDL may go", "desktop/WindowLoop.cpp", '#include "../app/AppDelegate.h"', True),
    ("SDL where it may go", "engine/backends/SdlRenderer.cpp", "#include <SDL2/SDL.h>", False),
    ("SDL in the tests of a folder that may use it", "tests/desktop/T.cpp", "#include <SDL2/SDL_mixer.h>", False),
    ("SDL's main header", "run/MainLayer.cpp", "#include <SDL2/SDL.h>", True),
    ("an SDL header without its folder", "data/SpriteData.cpp", '#include "SDL_mixer.h"', True),
    ("SDL's own header of another name", "hud/ControlLayer.cpp", "#include <SDL2/_real_SDL_config.h>", True),
    ("SDL's own header without its folder", "app/Embedding.cpp", "#  include <begin_code.h>", True),
    ("an SDL header in the tests of a folder that may not", "tests/run/T.cpp", "#include <SDL2/SDL.h>", True),
    ("a backend's header, named Sdl*", "app/EmbeddingBackends.cpp", '#include "engine/backends/SdlRenderer.h"',
     False),
]


def check(tree):
    return subprocess.run([str(SCRIPT), str(tree)], capture_output=True, text=True)


class IncludeCheckTest(unittest.TestCase):
    def test_each_include_alone(self):
        for name, path, line, refused in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as tree:
                source = Path(tree) / path
                source.parent.mkdir(parents=True)
                source.write_text(f'#include "engine/core/Node.h"\n{line}\n')
                result = check(tree)
                self.assertEqual(result.returncode, 1 if refused else 0, result.stderr)
                if refused:
                    self.assertIn(f"./{path}:2:", result.stderr, "the report names the file and line")

    def test_sources_outside_the_build_only(self):
        with tempfile.TemporaryDirectory() as tree:
            for folder in ("build/desktop", ".git", "tests/web/node_modules/x"):
                generated = Path(tree) / folder / "Generated.h"
                generated.parent.mkdir(parents=True)
                generated.write_text('#include "../x.h"\n#include <SDL2/SDL.h>\n')
            self.assertEqual(check(tree).returncode, 0)

    def test_the_repository_keeps_to_it(self):
        result = check(SCRIPT.parents[1])
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
