#!/usr/bin/env python3
"""Runs scripts/check-board-orders on small source trees and checks the faults it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-board-orders")

# The board parts, a board template using them, a parts header of its own (whose source
# includes the board parts) and a play-field template that never touches a board.
BASE_TREE = {
    "game/ui/templates/BoardParts.h": "#pragma once\ninline constexpr int kPanelOrder = 0;\n",
    "game/shop/scene/ShopTemplates.cpp": '#include "game/ui/templates/BoardParts.h"\n'
                                         "constexpr int kOrder = BoardParts::kPanelOrder + 30;\n"
                                         "void Build() { label.SetSortingOrder(kOrder + 2); }\n",
    "game/daily/scene/DailyParts.h": "#pragma once\ninline constexpr int kCoverOrder = kOrder + 70;\n",
    "game/daily/scene/DailyParts.cpp": '#include "game/daily/scene/DailyParts.h"\n'
                                       '#include "game/ui/templates/BoardParts.h"\n',
    "game/combat/pooled/BulletBuilders.cpp": "constexpr int kBulletOrder = 20;\nvoid B() { r.SetSortingOrder(20); }\n",
}


def run_check(changes):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**BASE_TREE, **changes}.items():
            if text is None:
                continue
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckBoardOrdersTest(unittest.TestCase):
    def test_orders_counted_from_the_band_pass(self):
        cases = {
            "the base tree": {},
            "a header of the board parts' own, counted from another board constant": {
                "game/daily/scene/DailyParts.h": "#pragma once\ninline constexpr int kOrder = BoardParts::kPanelOrder + 30;\n"},
            "a bare number in a comment": {
                "game/shop/scene/ShopTemplates.cpp": BASE_TREE["game/shop/scene/ShopTemplates.cpp"]
                + "// was kOrder = 230 before the bands\n/* SetSortingOrder(255) */\n"},
            "a board template reached through a header that includes the board parts": {
                "game/home/HomeParts.h": '#pragma once\n#include "game/ui/templates/BoardParts.h"\n',
                "game/home/HomeTemplates.cpp": '#include "game/home/HomeParts.h"\nconstexpr int kBadgeOrder = kPanelOrder + 5;\n'},
        }
        for what, changes in cases.items():
            with self.subTest(what):
                self.assertEqual(run_check(changes), (0, ""))

    def test_an_absolute_order_in_a_board_template_is_refused(self):
        cases = {
            "an order constant defined as a number": (
                {"game/shop/scene/ShopTemplates.cpp": '#include "game/ui/templates/BoardParts.h"\nconstexpr int kOrder = 230;\n'},
                "game/shop/scene/ShopTemplates.cpp:2: kOrder = 230"),
            "a number handed to SetSortingOrder": (
                {"game/shop/scene/ShopTemplates.cpp": '#include "game/ui/templates/BoardParts.h"\n\nvoid B() { x.SetSortingOrder( 255 ); }\n'},
                "game/shop/scene/ShopTemplates.cpp:3: SetSortingOrder(255)"),
            "the second of two constants on one line": (
                {"game/shop/scene/ShopTemplates.cpp": '#include "game/ui/templates/BoardParts.h"\n'
                                                      "constexpr int kCoverOrder = kOrder + 9, kTopOrder = 61;\n"},
                "game/shop/scene/ShopTemplates.cpp:2: kTopOrder = 61"),
            "a parts header whose source includes the board parts": (
                {"game/daily/scene/DailyParts.h": "#pragma once\ninline constexpr int kCoverOrder = 300;\n"},
                "game/daily/scene/DailyParts.h:2: kCoverOrder = 300"),
            "a board template reached through another header": (
                {"game/home/HomeParts.h": '#pragma once\n#include "game/ui/templates/BoardParts.h"\n',
                 "game/home/HomeTemplates.cpp": '#include "game/home/HomeParts.h"\nconstexpr int kBadgeOrder = -5;\n'},
                "game/home/HomeTemplates.cpp:2: kBadgeOrder = -5"),
        }
        for what, (changes, fault) in cases.items():
            with self.subTest(what):
                code, out = run_check(changes)
                self.assertEqual(code, 1)
                self.assertEqual(len(out.splitlines()), 1, out)
                self.assertTrue(out.startswith(fault), out)

    def test_a_test_and_a_play_field_template_may_use_numbers(self):
        code, out = run_check({
            "game/shop/scene/ShopTemplates_test.cpp": '#include "game/ui/templates/BoardParts.h"\nconstexpr int kOrder = 230;\n'})
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
