"""scripts/balance-report: what it reads out of an event log, and the page it writes."""

import argparse
import importlib.machinery
import importlib.util
import json
import os
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(os.environ.get("TAVOLINE_SOURCE_DIR", Path(__file__).resolve().parents[2])) / "scripts/balance-report"
loader = importlib.machinery.SourceFileLoader("balance_report", str(SCRIPT))
found = importlib.util.spec_from_loader("balance_report", loader)
report = importlib.util.module_from_spec(found)
loader.exec_module(report)

PRICES = {"prices": {"shield": 300, "callBook": 500, "feather": 1500, "revive": 1500}}


def run_line(frames, stage=0, state=0, protected=False, boss=None, show=False, dialog="", coins=30, kills=(),
             hurt=None):
    line = {"frame": frames + 20, "scene": "run", "runFrames": frames, "score": frames // 6, "stage": stage,
            "hero": {"state": state, "protected": protected}, "bossHp": boss, "bossShow": show, "dialog": dialog,
            "runCoins": coins, "coins": 900000, "kills": [{"kind": kind, "by": by} for kind, by in kills]}
    if hurt:
        line["hurt"] = {"result": hurt[0], "kind": hurt[1]}
    return line


# A run bought into on the cover, starting with a shield: a kill, a super form, a boss fight of two shows,
# a change of stage, a death by a stone on the ground met again by her dying animation, a revive, the
# shield lost and a shell taken, then a death by the next boss during its show, and the result.
ONE_RUN = [
    PRICES,
    {"frame": 1, "scene": "cover"},
    run_line(1, protected=True),
    run_line(40, protected=True, kills=[(0, "jump")]),
    run_line(60, state=4, protected=True, kills=[(1, "super"), (4, "super")]),
    run_line(120, protected=True, boss=1.0, show=True),
    run_line(340, protected=True, boss=1.0),
    run_line(360, protected=True, boss=0.5, show=True),
    run_line(420, protected=True),
    run_line(500, stage=2, protected=True),
    run_line(550, stage=2, protected=False, hurt=("shield", 16)),
    run_line(580, stage=2, protected=True),
    run_line(600, stage=2, protected=True, hurt=("shield", 3)),
    run_line(620, stage=2, hurt=("death", 15)),
    run_line(621, stage=2, hurt=("death", 15)),
    run_line(640, stage=2, dialog="revive"),
    run_line(640, stage=2),
    run_line(800, stage=2, boss=1.0),
    run_line(900, stage=2, state=2, boss=1.0, show=True, hurt=("death", "boss")),
    run_line(930, stage=2, state=2, boss=1.0, show=True, dialog="revive"),
    run_line(930, stage=2, state=2, boss=1.0, show=True, dialog="over", coins=77),
]


def write_log(folder, name, lines):
    with open(folder / name, "w", encoding="utf-8") as log:
        for line in lines:
            log.write(json.dumps(line) + "\n")


class BalanceReportTest(unittest.TestCase):
    def test_a_run_is_summed_up_from_its_events(self):
        with tempfile.TemporaryDirectory() as folder:
            write_log(Path(folder), "good-7.jsonl", ONE_RUN)
            run = report.Run(Path(folder) / "good-7.jsonl")
        self.assertEqual(run.seed, 7)
        self.assertEqual(run.prices["revive"], 1500)
        self.assertTrue(run.ended)
        self.assertEqual(run.frames, 930)
        self.assertEqual(run.coins, 77)
        self.assertEqual(run.stage_reached, 2)
        self.assertEqual(dict(run.stage_frames), {0: 499, 2: 430})
        self.assertEqual(run.boss_fights, [(0, 300, 2)], "the second boss is not beaten")
        self.assertEqual(run.deaths, [("stone", "on the ground"), ("boss", "during a boss show")],
                         "her dying animation meeting the stone again is the same death")
        self.assertEqual(run.revives, 1)
        self.assertEqual(run.super_forms, 1)
        self.assertEqual(run.shells, 1, "the shield she starts with is no shell")
        self.assertEqual(sum(run.kills.values()), 3)
        self.assertEqual(run.kills_by["super"], 2)

    def test_the_page_compares_the_skill_with_the_rhythm_player(self):
        with tempfile.TemporaryDirectory() as folder:
            events = Path(folder) / "events"
            events.mkdir()
            short = [PRICES, run_line(1), run_line(310, hurt=("death", 0)), run_line(310, dialog="revive"),
                     run_line(310, dialog="over")]
            for seed in (1, 2):
                write_log(events, f"good-{seed}.jsonl", ONE_RUN)
                write_log(events, f"rhythm-{seed}.jsonl", short)
            out = Path(folder) / "report"
            page = report.write_report(argparse.Namespace(
                events=str(events), out=str(out), skill="good", minutes=15, seconds=2.0, baseline_seconds=1.0,
                cores=2, revives=1, buy="books=1"))
            text = page.read_text(encoding="utf-8")
            self.assertIn("lasts 3.0 times as long as the rhythm player's", text)
            self.assertIn("1.00 runs per second", text)
            self.assertIn("| median run, seconds | 15.5 | 5.2 |", text)
            for picture in ("run_length.png", "score_distribution.png", "stages.png", "boss_fights.png",
                            "deaths.png", "coins.png", "kills_super_forms.png"):
                self.assertIn(f"({picture})", text)
                self.assertGreater((out / picture).stat().st_size, 1000, picture)
            self.assertIn("<table>", (out / "report.html").read_text(encoding="utf-8"))


if __name__ == "__main__":
    unittest.main()
