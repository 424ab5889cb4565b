#!/usr/bin/env python3
"""Builds small trees with one include each against the layers, and runs tools/include-cycles on them.

Every tree carries the checkout's own docs/architecture.md, so the orders under test are the ones in force.
"""
import importlib.machinery
import importlib.util
import pathlib
import shutil
import sys
import tempfile
import unittest

CHECKOUT = pathlib.Path(__file__).resolve().parents[2]


def load_check():
    loader = importlib.machinery.SourceFileLoader("include_check", str(CHECKOUT / "tools" / "include-cycles"))
    description = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(description)
    loader.exec_module(module)
    return module


check = load_check()

# Headers that the cases include; among themselves they keep every rule.
LEGAL = {
    "src/game/service/HeadsUpService.h": "",
    "src/game/data/Store.h": '#include "game/service/HeadsUpService.h"\n',
    "src/game/screens/Screen.h": "#include <game/data/Store.h>\n#include \"platform/ui/Control.h\"\n",
    "src/game/backend/Backend.h": "",
    "src/game/model/Rules.h": '#include "platform/amf/Value.h"\n',
    # Of what the cycle case adds.
    "src/game/model/Art.h": '#include "game/art/Shared.h"\n',
    "src/game/App.h": '#include "game/event/Bus.h"\n',
    "src/game/event/Bus.h": "",
    "src/platform/amf/Value.h": "",
    "src/platform/ui/Control.h": '#include "platform/display/Object.h"\n',
    "src/platform/display/Object.h": '#include "../vector/Shape.h"\n',
    "src/platform/vector/Shape.h": "#include <QPainterPath>\n#include <vector>\n",
    "src/server/Server.h": '#include "server/services/Services.h"\n',
    "src/server/services/Services.h": '#include "server/store/Accounts.h"\n#include "game/model/Rules.h"\n',
    "src/server/store/Accounts.h": '#include "platform/amf/Value.h"\n',
    "tests/support/Fixture.h": "",
}

# (what is tried, the file added, its text, how the report begins the line about it)
ESCAPES = [
    ("an angle include of a service from a screen", "src/game/screens/Home.cpp",
     "#include <game/service/HeadsUpService.h>\n", "Kept apart: game/screens -> game/service"),
    ("a quoted include of a service from a control", "src/game/controls/Row.h",
     '#include "game/service/HeadsUpService.h"\n', "Kept apart: game/controls -> game/service"),
    ("a top-level file of the game including a screen", "src/game/App.cpp",
     '#include "game/App.h"\n#include "game/screens/Screen.h"\n', "Against the layer order: game/App -> game/screens"),
    ("a new top-level file that the order leaves out", "src/game/Shortcut.cpp",
     '#include "game/model/Rules.h"\n', "Units that the layer orders in docs/architecture.md leave out: game/Shortcut"),
    ("an .inl including upward", "src/game/model/Rules.inl",
     '#include "game/data/Store.h"\n', "Against the layer order: game/model -> game/data"),
    ("a spaced directive with a comment after it", "src/game/model/Score.cpp",
     '#  include   "game/screens/Screen.h"  // for the colours\n', "Against the layer order: game/model -> game/screens"),
    ("a directive split over two lines", "src/game/model/Split.cpp",
     '#include \\\n"game/screens/Screen.h"\n', "Against the layer order: game/model -> game/screens"),
    ("a directive in a digraph", "src/game/model/Digraph.cpp",
     '%:include "game/screens/Screen.h"\n', "Against the layer order: game/model -> game/screens"),
    ("a directive after a comment", "src/game/model/Hidden.cpp",
     '/* colours */ # /* of the screens */ include "game/screens/Screen.h"\n',
     "Against the layer order: game/model -> game/screens"),
    ("a relative include", "src/game/model/Relative.cpp",
     '#include "../data/Store.h"\n', "Against the layer order: game/model -> game/data"),
    ("a path that climbs out and back in", "src/game/model/Climb.h",
     "#include <game/model/../screens/Screen.h>\n", "Against the layer order: game/model -> game/screens"),
    ("the platform including a screen", "src/platform/runtime/Loop.cpp",
     '#include "game/screens/Screen.h"\n', "Between the trees: platform/runtime -> game/screens"),
    ("runtime including the UI layer", "src/platform/runtime/Loop.cpp",
     "#include <platform/ui/Control.h>\n", "Against the layer order: platform/runtime -> platform/ui"),
    ("vector including display", "src/platform/vector/Filter.cpp",
     '#include "platform/display/Object.h"\n', "Against the layer order: platform/vector -> platform/display"),
    ("the game including the server", "src/game/data/Local.cpp",
     '#include "server/Server.h"\n', "Between the trees: game/data -> server/Server"),
    ("the server including the game beyond its model", "src/server/store/Calls.cpp",
     '#include "game/backend/Backend.h"\n', "Between the trees: server/store -> game/backend"),
    ("the server including the UI layer", "src/server/store/Pictures.cpp",
     '#include "platform/ui/Control.h"\n', "Between the trees: server/store -> platform/ui"),
    ("a server folder including one above it", "src/server/store/Tables.cpp",
     '#include "server/services/Services.h"\n', "Against the layer order: server/store -> server/services"),
    ("a server folder including the server", "src/server/services/Clock.cpp",
     '#include "server/Server.h"\n', "Cycle between 2 units: server/Server server/services"),
    ("a cycle inside one group", "src/game/art/Shared.h",
     '#include "game/model/Rules.h"\n#include "game/model/Art.h"\n', "Cycle between 2 units: game/art game/model"),
    ("an include that a macro names", "src/game/model/Chosen.cpp",
     "#include CHOSEN_HEADER\n", "An include that the check cannot read: src/game/model/Chosen.cpp:1"),
    ("an include out of src/", "src/game/model/Test.cpp",
     '#include "../../../tests/support/Fixture.h"\n', "An include that reaches out of src/"),
]

# Texts that look like includes and are none.
NOT_INCLUDES = [
    ("a commented include", '// #include "game/screens/Screen.h"\n'),
    ("an include in a block comment", '/*\n#include "game/screens/Screen.h"\n*/\n'),
    ("an include in a string", 'const char* text = "#include \\"game/screens/Screen.h\\"";\n'),
    ("a system header", "#include <QString>\n#include <vector>\n"),
]


class IncludeCheck(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / "docs").mkdir()
        shutil.copy(CHECKOUT / "docs" / "architecture.md", self.root / "docs" / "architecture.md")
        for path, text in LEGAL.items():
            self.write(path, "#pragma once\n" + text)

    def write(self, path, text):
        target = self.root / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, encoding="utf-8")

    def test_legal_tree_passes(self):
        self.assertEqual(check.report(self.root), [])

    def test_each_escape_fails(self):
        for tried, path, text, expected in ESCAPES:
            with self.subTest(tried):
                self.write(path, text)
                lines = check.report(self.root)
                (self.root / path).unlink()
                print(f"{tried}:\n    " + "\n    ".join(lines), file=sys.stderr)
                self.assertTrue(any(line.startswith(expected) for line in lines), "\n".join(lines))

    def test_what_only_looks_like_an_include_passes(self):
        for tried, text in NOT_INCLUDES:
            with self.subTest(tried):
                self.write("src/game/model/Looks.cpp", text)
                self.assertEqual(check.report(self.root), [])

    def test_a_cycle_shows_its_shortest_loop_through_the_wrong_edge(self):
        edges = {edge: [] for edge in [("a", "b"), ("b", "c"), ("c", "a"), ("b", "d"), ("d", "e"), ("e", "a"),
                                       ("d", "b")]}
        self.assertEqual(check.one_loop({"a", "b", "c", "d", "e"}, edges, [("e", "a")]),
                         [("e", "a"), ("a", "b"), ("b", "d"), ("d", "e")])
        self.assertEqual(check.one_loop({"a", "b", "c", "d", "e"}, edges, []), [("a", "b"), ("b", "c"), ("c", "a")])

    def test_unit_of_a_file(self):
        cases = [
            ("src/game/screens/game/PlayScreen.cpp", "game/screens"),
            ("src/game/App.cpp", "game/App"),
            ("src/game/App.h", "game/App"),
            ("src/server/InProcessTransport.h", "server/InProcessTransport"),
            ("src/platform/runtime/Loop.inl", "platform/runtime"),
            ("tests/support/Fixture.h", None),
        ]
        for path, unit in cases:
            with self.subTest(path):
                self.assertEqual(check.unit_of(self.root / path, self.root), unit)


if __name__ == "__main__":
    unittest.main()
