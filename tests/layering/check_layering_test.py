#!/usr/bin/env python3
"""Runs scripts/check-layering on small source trees and checks the faults it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layering")

# Two engine rooms and three game subsystems in order: low, high and late, where late's
# room is an interface room.
BASE_TREE = {
    "engine/core/CMakeLists.txt": "game_module(engine_core)\n",
    "engine/core/Math.h": "#pragma once\n",
    "engine/runtime/CMakeLists.txt": "game_module(engine_runtime DEPS engine_core)\n",
    "engine/runtime/Engine.h": '#include "engine/core/Math.h"\n',
    "game/CMakeLists.txt": "add_subdirectory(low)\nadd_subdirectory(high)\nadd_subdirectory(late)\n",
    "game/low/CMakeLists.txt": "# the run's records\ngame_module(game_low DEPS engine_core)\n",
    "game/low/Record.h": '#include "engine/core/Math.h"\n',
    "game/high/CMakeLists.txt": "set(high_test_deps engine_runtime)\n"
                                "game_module(game_high\n  DEPS game_low\n  TEST_DEPS ${high_test_deps})\n",
    "game/high/Director.cpp": '#include "game/low/Record.h"\n#include "game/high/Director.h"\n',
    "game/high/Director.h": "#pragma once\n",
    "game/late/CMakeLists.txt": "game_module(game_late INTERFACE_ROOM DEPS engine_core)\n",
    "game/late/Face.h": "#pragma once\n",
}


def run_check(changes, *options):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**BASE_TREE, **changes}.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, *options, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayeringTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_rule_passes(self):
        cases = {
            "the base tree": {},
            "a test uses its TEST_DEPS, named through a variable": {
                "game/high/Director_test.cpp": '#include "engine/runtime/Engine.h"\n'},
            "a test helper header uses its TEST_DEPS": {
                "game/high/DirectorTesting_test.h": '#include "engine/runtime/Engine.h"\n'},
            "a lower room lists a later interface room": {
                "game/low/CMakeLists.txt": "game_module(game_low DEPS engine_core game_late)\n",
                "game/low/Record.h": '#include "game/late/Face.h"\n'},
            "a PRIVATE_DEPS room is included by a source": {
                "game/low/CMakeLists.txt": "game_module(game_low DEPS engine_core PRIVATE_DEPS engine_runtime)\n",
                "game/low/Record.cpp": '#include "engine/runtime/Engine.h"\n'},
        }
        for name, changes in cases.items():
            with self.subTest(name):
                self.assertEqual(run_check(changes), (0, ""))

    def test_each_fault_fails_with_its_own_line(self):
        cases = {
            "an include of a room the lists do not name": (
                {"game/high/Director.h": '#include "engine/core/Math.h"\n'},
                'game/high/Director.h:1: #include "engine/core/Math.h": needs engine_core (engine/core), '
                "which DEPS/PRIVATE_DEPS of game/high/CMakeLists.txt lacks"),
            "a source using a room only its tests may use": (
                {"game/high/Director.cpp": '#include "engine/runtime/Engine.h"\n'},
                'game/high/Director.cpp:1: #include "engine/runtime/Engine.h": needs engine_runtime (engine/runtime), '
                "which DEPS/PRIVATE_DEPS of game/high/CMakeLists.txt lacks"),
            "a room reaching into a later room that is not an interface room": (
                {"game/low/CMakeLists.txt": "game_module(game_low DEPS engine_core game_high)\n"},
                "game/low/CMakeLists.txt: DEPS lists game_high (game/high), a later room that is not an interface room"),
            "two rooms using each other": (
                {"game/low/CMakeLists.txt": "game_module(game_low DEPS engine_core game_high)\n"},
                "cycle between rooms: game_high -> game_low -> game_high"),
            "the engine including the game": (
                {"engine/core/Math.h": '#include "game/low/Record.h"\n'},
                'engine/core/Math.h:1: #include "game/low/Record.h": the engine never includes game/'),
            "the game including the app": (
                {"game/low/Record.h": '#include "app/Main.h"\n'},
                'game/low/Record.h:1: #include "app/Main.h": the game never includes app/'),
            "the game including a test tree": (
                {"game/low/Record.h": '#include "tests/e2e/Helper.h"\n'},
                'game/low/Record.h:1: #include "tests/e2e/Helper.h": the game never includes tests/'),
            "an include of a folder without a room": (
                {"game/low/Record.h": '#include "game/nowhere/Thing.h"\n'},
                'game/low/Record.h:1: #include "game/nowhere/Thing.h": no room owns this file'),
        }
        for name, (changes, fault) in cases.items():
            with self.subTest(name):
                code, out = run_check(changes)
                self.assertEqual(code, 1)
                self.assertIn(fault, out.splitlines())

    def test_the_report_counts_upward_includes_both_way_pairs_reach_and_boards(self):
        code, out = run_check({
            "game/CMakeLists.txt": "add_subdirectory(foundation)\nadd_subdirectory(low)\n"
                                   "add_subdirectory(high)\nadd_subdirectory(late)\n",
            "game/foundation/CMakeLists.txt": "game_module(game_foundation DEPS engine_core game_late)\n",
            "game/foundation/Store.h": '#include "game/late/Face.h"\n',
            "game/foundation/Store_test.cpp": '#include "game/late/Face.h"\n',
            "game/late/CMakeLists.txt": "game_module(game_late INTERFACE_ROOM DEPS engine_core)\n",
            "game/late/Popup_Face.cpp": '#include "game/foundation/Store.h"\n',
        }, "--report")
        self.assertEqual(code, 0)
        lines = out.splitlines()
        self.assertIn("rooms: 4 in game/, 1 of them interface rooms", lines)
        self.assertIn("upward includes into later subsystems: 1 product (from 1 files in 1 rooms), 1 in tests", lines)
        self.assertIn("subsystem pairs that include each other both ways: 1", lines)
        self.assertIn("longest chain of rooms: 3", lines)
        self.assertIn("widest reach of a first-layer room: game/foundation reaches 2 rooms in 1 subsystems; "
                      "its test program links 3 libraries", lines)
        self.assertIn("  game/late, from 1 of their rooms", lines)

    def test_the_report_counts_a_board_statics_room_under_records_as_no_board(self):
        cases = {"a board room of a later subsystem": ("game/late", 1),
                 "a room of board statics in the shared records": ("game/records/late", 0)}
        for name, (folder, boards) in cases.items():
            with self.subTest(name):
                tree = {
                    "game/CMakeLists.txt": "add_subdirectory(foundation)\nadd_subdirectory(%s)\n" % folder[len("game/"):],
                    "game/foundation/CMakeLists.txt": "game_module(game_foundation DEPS engine_core game_face)\n",
                    "game/foundation/Store.h": '#include "%s/Board_Face.h"\n' % folder,
                    "game/late/CMakeLists.txt": "",
                    "game/late/Face.h": "",
                    folder + "/CMakeLists.txt": "game_module(game_face INTERFACE_ROOM DEPS engine_core)\n",
                    folder + "/Board_Face.h": "#pragma once\n",
                }
                code, out = run_check(tree, "--report")
                self.assertEqual(code, 0)
                self.assertIn("boards reached by the first game layers (game/foundation, game/ui, game/combat): %d"
                              % boards, out.splitlines())

if __name__ == "__main__":
    unittest.main()
