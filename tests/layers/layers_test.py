#!/usr/bin/env python3
"""tools/layers on small trees: each way that an include could slip past it, and what it must let through."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2] / "tools/layers")

# The headers that every tree holds, so that each include below names something real.
TREE = ["engine/base/Log.h", "engine/scene/Node.h", "backend/GameService.h", "platform/Client.h", "core/GameData.h",
        "heroes/Heroes.h", "shop/Shop.h", "shop/ui/FrameShop.h"]

# The file written, its include, and what the fault must say (None: no fault).
CASES = [
    ("engine/scene/Node.h", "<core/GameData.h>", "engine/ may not include core/ (above them)"),
    ("engine/scene/Node.h", '"engine/../shop/Shop.h"', "engine/ may not include the rules of shop/ (above them)"),
    ("engine/scene/Node.h", '"../../shop/Shop.h"', "engine/ may not include the rules of shop/ (above them)"),
    ("engine/scene/Node.cpp", '"core/GameData.h"', "engine/ may not include core/ (above them)"),
    ("backend/GameService.cpp", '"shop/Shop.h"', "backend/ may not include the rules of shop/ (above them)"),
    ("server/main.cpp", '"platform/Client.h"', "server/ may not include platform/ (beside them)"),
    ("shop/Shop.h", '"heroes/Heroes.h"', "the rules of shop/ may not include the rules of heroes/ (beside them)"),
    ("shop/Shop.cpp", '"Shop.h"', "it names src/shop/Shop.h from its own folder; write it from src/"),
    ("shop/Shop.cpp", '"shop/Missing.h"', "it names no header under src/"),
    ("engine/scene/Node.h", '"engine/base/Log.h"', None),
    ("engine/scene/Node.cpp", "<vector>", None),
    ("engine/scene/Node.cpp", "<engine/base/Log.h>", None),
    ("server/main.cpp", '"backend/GameService.h"', None),
    # The game's managers call each other, so its sources may reach across features and up to their screens.
    ("shop/Shop.cpp", '"heroes/Heroes.h"', None),
    ("heroes/Heroes.cpp", '"shop/ui/FrameShop.h"', None),
]

# Includes that only the compiler sees for what they are: the file written, its text after a first line of
# "#pragma once", and the fault, from its line on.
HIDDEN = [
    ("engine/scene/Node.h", '#define H "core/GameData.h"\n#include H', "3: includes core/GameData.h"),
    ("engine/scene/Node.h", '#include /* */ "core/GameData.h"', "2: includes core/GameData.h"),
    ("engine/scene/Node.h", '%:include "core/GameData.h"', "2: includes core/GameData.h"),
    ("engine/scene/Node.h", '#include \\\n    "core/GameData.h"', "2: includes core/GameData.h"),
    ("engine/scene/Node.hpp", '#include "core/GameData.h"', "2: includes core/GameData.h"),
    ("engine/scene/Node.inl", '#include "core/GameData.h"', "2: includes core/GameData.h"),
    # Reached a second time, the header is not read again, and the include still counts.
    ("engine/scene/Node.cpp", '#include "engine/base/Log.h"\n#include "core/GameData.h"\n#include "core/GameData.h"',
     "4: includes core/GameData.h"),
]


def run(file, text):
    with tempfile.TemporaryDirectory() as root:
        src = pathlib.Path(root) / "src"
        for header in TREE:
            (src / header).parent.mkdir(parents=True, exist_ok=True)
            (src / header).write_text("#pragma once\n")
        (src / file).parent.mkdir(parents=True, exist_ok=True)
        (src / file).write_text(f"#pragma once\n{text}\n")
        done = subprocess.run([TOOL, "--root", root], capture_output=True, text=True, check=False)
        return done.returncode, done.stdout


class Layers(unittest.TestCase):
    def test_each_include(self):
        for file, include, fault in CASES:
            with self.subTest(file=file, include=include):
                code, out = run(file, f"#include {include}")
                if fault is None:
                    self.assertEqual((code, out), (0, ""))
                else:
                    self.assertEqual(code, 1, out)
                    name = include.strip('<>"')
                    self.assertIn(f"src/{file}:2: includes {name}: {fault}", out)

    def test_what_only_the_compiler_sees(self):
        for file, text, fault in HIDDEN:
            with self.subTest(file=file, text=text):
                code, out = run(file, text)
                self.assertEqual(code, 1, out)
                self.assertIn(f"src/{file}:{fault}: engine/ may not include core/ (above them)", out)

    def test_a_branch_compiled_out_includes_nothing(self):
        self.assertEqual(run("engine/scene/Node.h", '#if 0\n#include "core/GameData.h"\n#endif'), (0, ""))


if __name__ == "__main__":
    unittest.main()
